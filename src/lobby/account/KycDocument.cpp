/*
 * Names the controls of each identity document from its KycKind, so one class serves them all, and
 * shows how far a review has come.
 */
#include "lobby/account/KycDocument.h"

#include "lobby/account/AccountPages.h"

namespace zorvik {

// Only a reference to `kind` is kept, so it must outlive this object.
KycDocument::KycDocument(const KycKind& kind, AccountPages& pages, QObject* owner)
    : QObject(owner), kind(kind), subPanel(&pages.addSubPanel(kind.subPanel)) {
    const QString prefix = kind.prefix;
    chooser.setObjectName(kind.chooser);
    selection.setObjectName(kind.selection);
    fileName.setObjectName(kind.fileName);
    number.setObjectName(prefix + "EnterCardNo");
    upload.setObjectName(prefix + "UploadButton");
    save.setObjectName(prefix + "SaveButton");
    back.setObjectName(prefix + "BackButton");
    // Submitting the number field acts as a click on save and runs the same checks.
    connect(&number, &Input::submitted, &save, &Button::click);
}

ReviewMarkers::ReviewMarkers(const QString& prefix, QObject* owner) : QObject(owner) {
    // The prefix goes before the name each marker already has, which keeps the two sets of markers
    // apart.
    for (Panel* marker : {&NotVerified, &StatusPending, &Verified})
        marker->setObjectName(prefix + marker->objectName());
}

void ReviewMarkers::show(int state) {
    if (state < 0)
        return;
    NotVerified.SetActive(state == 0);
    Verified.SetActive(state == 2);
    StatusPending.SetActive(state != 0 && state != 2);
}

} // namespace zorvik
