/*
 * Takes a user's PAN and address proof and reports how far their review has come. No review state
 * is stored: submit writes the time of submission, and record works out the state from the age of
 * each row whenever it is asked. The reply of submit is built by record from the stored rows, so
 * it agrees with what the user record says.
 */
#include "standins/backend/Documents.h"

#include "standins/backend/Context.h"
#include "standins/backend/Users.h"

#include <QRegularExpression>

namespace zorvik::standin {

namespace {

enum ReviewState { NotVerified = 0, Pending = 1, Verified = 2 };

} // namespace

Routes Documents::routes() {
    return {{"POST", "api/updatekyc", std::bind_front(&Documents::submit, this)}};
}

QJsonObject Documents::record(const QString& mobile) {
    // A user without documents still gets both states; the number fields appear only for documents
    // on file.
    QJsonObject fields{{"pancardstatus", NotVerified}, {"addressp_status", NotVerified}};
    for (const QSqlRecord& row : context_.db.rows("SELECT * FROM documents WHERE mobile = ?", {mobile})) {
        const bool isPan = row.value("purpose") == "pan";
        const qint64 age = context_.now() - row.value("submitted").toLongLong();
        // With reviewSeconds at 60, a document is pending at an age of 59 seconds and verified at
        // 60. With 0 it is verified at once.
        fields[isPan ? "pancardstatus" : "addressp_status"] =
            age < context_.switches.reviewSeconds ? Pending : Verified;
        fields[isPan ? "PancardNo" : "addressProofno"] = row.value("number").toString();
        if (!isPan)
            fields["add_proof_type"] = row.value("type").toString();
    }
    return fields;
}

HttpResponse Documents::submit(const Call& call) {
    static const QRegularExpression panPattern(R"(\A[A-Z]{5}[0-9]{4}[A-Z]\z)");
    const QString mobile = call.text("mobile");
    const QString pan = call.text("PancardNo").trimmed().toUpper();
    const QString proofType = call.oneOf("add_proof_type", {"", "Aadhar", "License", "Voter", "Passport"});
    const QString proof = call.text("addressProofno").trimmed();
    // The form always sends all it holds; a document counts once it has both a picture and a number.
    const bool hasPan = !call.picture("pan_doc").isEmpty() && !pan.isEmpty();
    const bool hasProof =
        !call.picture("address_Proof_doc").isEmpty() && !proof.isEmpty() && !proofType.isEmpty();

    if (!users_.find(mobile))
        return unknownUser();
    // One complete document is enough; an incomplete one beside it is ignored, not refused.
    if (!hasPan && !hasProof)
        return answer("420", "Please give a document number and its picture.");
    // Checked before anything is stored, so a malformed PAN also keeps an address proof sent with
    // it from being saved.
    if (hasPan && !panPattern.match(pan).hasMatch())
        return answer("420", "A PAN has five letters, four digits and a letter, like ABCDE1234F.");

    const auto store = [&](const char* purpose, const QString& type, const QString& number) {
        context_.db.run("REPLACE INTO documents VALUES (?, ?, ?, ?, ?)",
                        {mobile, purpose, type, number, context_.now()});
    };
    if (hasPan)
        store("pan", "Pan", pan);
    if (hasProof)
        store("address", proofType, proof);
    const QJsonObject states = record(mobile);
    return answer("200", "Your documents are being reviewed.",
                  {{"data", QJsonObject{{"pancardstatus", states["pancardstatus"]},
                                        {"addressp_status", states["addressp_status"]}}}});
}

} // namespace zorvik::standin
