/*
 * Runs the KYC tab from choosing a document to the backend's answer. Choosing one marks it and
 * opens its form after a delay; picking a picture stores it in the session; saving checks the
 * input and sends the PAN card and the address proof in one call. The PAN card and the address
 * proofs share the same handlers, which branch on whether the document is `pan`. The session's
 * AddressType settles which proof counts, and within this tab it changes when a picture is picked,
 * not when a form is opened. An accepted reply updates the review states and empties the forms.
 */
#include "lobby/account/KycTab.h"

#include "lobby/account/AccountPages.h"
#include "lobby/account/MediaPicks.h"
#include "platform/media/Pictures.h"
#include "platform/ui/FormCheck.h"
#include "session/PlayerSave.h"
#include "shell/ViewController.h"

#include <QFileInfo>

namespace zorvik {
namespace {

constexpr auto uploadFile = "Please upload file to proceed!";
constexpr auto uploadYourFile = "Please upload your file to proceed!!!";
constexpr int documentSide = 512;
constexpr double openingDelay = 1;

constexpr KycKind panCard{"PAN card",
                          "",
                          "Please enter your Pan Card No",
                          uploadFile,
                          "PanBaseButton",
                          "PanBaseSelected",
                          "SubPanel_PanDocument",
                          "PanUploadedImage",
                          "Pan"};
// The second string of each entry is both compared with the session's AddressType and sent to the
// backend, so its spelling matters beyond this table. The entries need static storage because each
// KycDocument keeps a reference to its own.
constexpr KycKind addressKinds[] = {
    {"Aadhaar card", "Aadhar", "Please enter your Aadhar card no.", uploadYourFile, "KYCAadharCard",
     "KYCAadharCardSelection", "SubPanel_AadharDocument", "AadharUploadedImage", "AadharCard"},
    {"Driving licence", "License", "Please enter your License no.", uploadFile, "KYCLicense",
     "KYCLicenseSelection", "SubPanel_DrivingLicense", "LicenseUploadedImage", "License"},
    {"Passport", "Passport", "Please enter your Passport no.", uploadFile, "KYCPassport",
     "KYCPassportSelection", "SubPanel_PassportNumber", "PassportUploadedImage", "Passport"},
    {"Voter card", "Voter", "Please enter your Voter card no.", uploadFile, "KYCVoterCard",
     "KYCVoterCardSelection", "SubPanel_VoterCard", "VoterCardUploadedImage", "VoterCard"},
};

} // namespace

KycTab::KycTab(Scheduler& scheduler, PlayerSave& session, ViewController& views, AccountPages& pages,
               MediaPicks& picks, QObject* owner)
    : Component(scheduler, owner), pan(panCard, pages, this), panReview("Pan", this),
      addressReview("Address", this), session_(session), views_(views), pages_(pages), picks_(picks) {
    // Taken by reference on purpose: a copy would die with the loop pass and leave the document's
    // `kind` dangling.
    for (const KycKind& kind : addressKinds)
        addressProofs << new KycDocument(kind, pages, this);
    for (KycDocument* document : documents()) {
        document->chooser.onClick([this, document] { choose(*document); });
        document->upload.onClick([this, document] { UploadDocumentsImage(*document); });
        document->save.onClick([this, document] { onSave(*document); });
        document->back.onClick([this, document] { goBack(*document); });
    }
    AddressBaseButton.onClick([this] { onAddressBaseButton(); });
    KycSubmitBtn.onClick([this] { onKYCSubmitBtn(); });

    // A form that is about to open must not follow the user who has moved on.
    connect(&pages, &AccountPages::tabShown, this, [this] { opening_.cancel(); });
    // Closing or opening My Account cancels as well, since that can happen without a tab being
    // shown.
    connect(&pages.Panel_MyAccount, &Panel::activeChanged, this, [this] { opening_.cancel(); });
}

// The PAN card is not in this list, so its empty type cannot match. An AddressType that is empty
// or unknown gives null, which callers must check.
const KycDocument* KycTab::addressProof() const {
    for (const KycDocument* document : addressProofs)
        if (session_.values.AddressType == document->kind.type)
            return document;
    return nullptr;
}

// Emptying the file names makes hasPicture false for every document, so a picture must be picked
// again; numbers already typed stay.
void KycTab::onClickKYCDetails() {
    pages_.showTab(AccountPages::Kyc);
    SetKYCDetailsPage();
    for (KycDocument* document : documents())
        document->fileName.text = {};
}

void KycTab::SetKYCDetailsPage() {
    for (Panel* panel : {&pan.selection, &AddressBaseSelected, &AddressDownwardArrow, &KYCDropDownBase})
        panel->SetActive(false);
    showReviews();
    opening_.cancel();
}

void KycTab::showReviews() {
    panReview.show(session_.values.PanCardStatus);
    addressReview.show(session_.values.AddressStatus);
}

// The PAN card is in the list too, so its mark goes out when an address proof is marked. Null
// marks none.
void KycTab::showAddressProofs(const KycDocument* marked) {
    AddressBaseSelected.SetActive(true);
    KYCDropDownBase.SetActive(true);
    for (KycDocument* document : documents())
        document->selection.SetActive(document == marked);
}

void KycTab::onAddressBaseButton() {
    AddressDownwardArrow.SetActive(true);
    showReviews();
    showAddressProofs(nullptr);
}

void KycTab::choose(KycDocument& document) {
    if (&document == &pan) {
        // The reset hides the PAN card's mark along with the rest, so the mark is set after it.
        SetKYCDetailsPage();
        pan.selection.SetActive(true);
    } else {
        showAddressProofs(&document);
    }
    // Choosing again within the delay replaces the pending form: Passport followed quickly by
    // Voter card opens only the voter card's.
    opening_.cancel();
    opening_ = after(openingDelay, [this, &document] { pages_.showOnly(*document.subPanel); });
}

void KycTab::goBack(KycDocument& document) {
    // This returns to the tab with its marks cleared, so the document just left is marked
    // afterwards.
    onClickKYCDetails();
    if (&document == &pan)
        pan.selection.SetActive(true);
    else
        showAddressProofs(&document);
}

void KycTab::UploadDocumentsImage(KycDocument& document) {
    const auto keep = [this, &document](const QImage& picture, const QString& path) {
        // An unreadable picture leaves the earlier picture, type and file name in place.
        if (picture.isNull())
            return;
        StaticValues& values = session_.values;
        if (&document == &pan) {
            values.SavePancardDocumentPic = jpegBase64(picture, 100);
        } else {
            // There is one slot for the address picture. Picking for the passport after the
            // driving licence replaces the licence's picture, and the type is set with it so that
            // the two agree.
            values.SaveAddressDocumentPic = jpegBase64(picture, 100);
            values.AddressType = document.kind.type;
        }
        // This is also what makes hasPicture true for the document.
        document.fileName.text = QFileInfo(path).fileName().toUpper();
    };
    picks_.pickPicture(MediaSource::GalleryPicture, documentSide, guard(keep));
}

QString KycTab::panComplaint(const char* tooShort) const {
    const QString& number = pan.number.text;
    // An empty number meets both conditions, so the one for a missing number comes first. Nine
    // characters meet only the second, and ten meet neither.
    return firstComplaint({{number.isEmpty(), pan.kind.numberMissing}, {number.size() < 10, tooShort}});
}

QString KycTab::addressComplaint() const {
    const KycDocument* proof = addressProof();
    if (!proof)
        return "Please select your AddressProof";
    return firstComplaint({{proof->number.text().isEmpty(), proof->kind.numberMissing},
                           {!proof->hasPicture(), uploadYourFile}});
}

void KycTab::onSave(const KycDocument& document) {
    // The picture is checked before the number, so a form lacking both asks for the picture.
    if (!document.hasPicture())
        sendUnless(document.kind.pictureMissing);
    else if (&document == &pan)
        sendUnless(panComplaint("Please enter your correct Pan Card No!!!"));
    else
        sendUnless(addressComplaint());
}

// The whole tab is checked in the order PAN number, PAN picture, address proof, and the first
// complaint found is the one shown.
void KycTab::onKYCSubmitBtn() {
    QString complaint = panComplaint("Please enter your correct Pan Card No");
    if (complaint.isEmpty())
        complaint = pan.hasPicture() ? addressComplaint() : uploadYourFile;
    sendUnless(complaint);
}

// An empty complaint means go ahead. Saving an address form sends the PAN number as it stands,
// even blank, because only the saved form was checked.
void KycTab::sendUnless(const QString& complaint) {
    if (!complaint.isEmpty())
        return session_.messages.ShowErrorMessage(complaint);
    StaticValues& values = session_.values;
    const KycDocument* proof = addressProof();
    values.PanDocNo = pan.number.text;
    values.AddressNo = proof ? proof->number.text() : QString();
    views_.ShowLoading();
    session_.account.UpdateKYCInfoCall(
        values.UserId, values.PanDocNo, values.AddressType, values.AddressNo, values.SavePancardDocumentPic,
        values.SaveAddressDocumentPic,
        guard([this](const ServerKYCDetailsResponse& reply) { OnKYCUpdateResponse(reply); }));
}

void KycTab::OnKYCUpdateResponse(const ServerKYCDetailsResponse& reply) {
    views_.HideLoading();
    if (!reply.status.contains("200"))
        return session_.messages.ShowErrorMessage(reply.message);
    // A success without data changes nothing, neither the review states nor the forms.
    if (!reply.data)
        return;
    session_.values.PanCardStatus = reply.data->pancardstatus;
    session_.values.AddressStatus = reply.data->addressp_status;
    emit session_.values.profileChanged();
    // The tab is shown again only after the new states are stored, since it reads the markers from
    // the session.
    onClickKYCDetails();
    // Numbers are emptied only on this path, so a refused submission keeps what the user typed.
    for (KycDocument* document : documents())
        document->number.text = {};
}

} // namespace zorvik
