/*
 * Loads and stores all credentials as one JSON object under a single keychain entry, using jobs
 * that finish later. Once memory has been changed or loaded, it counts as the truth and a late
 * read no longer overwrites it. At most one store job runs at a time, and changes made meanwhile
 * are gathered into the next.
 */
#include "platform/storage/KeychainCredentials.h"

#include "platform/engine/Log.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <qt6keychain/keychain.h>

namespace zorvik {

namespace {

template <class Job>
Job* makeJob(const QString& entry) {
    auto* job = new Job("Zorvik");
    // Makes the job fail where there is no secret service, instead of falling back to storing
    // plain text.
    job->setInsecureFallback(false);
    job->setKey(entry);
    return job;
}

} // namespace

void KeychainCredentials::load(std::function<void()> done) {
    if (current_) {
        done();
        return;
    }
    auto* job = makeJob<QKeychain::ReadPasswordJob>(entry_);
    // Tied to the context member, so a job that outlives this object calls nothing.
    QObject::connect(job, &QKeychain::Job::finished, &context_, [this, job, done] {
        // A write or removal during the read has already set this flag, and the stored values are
        // then ignored. A failed read yields no values but still counts as loaded.
        if (!std::exchange(current_, true)) {
            const QJsonObject stored = QJsonDocument::fromJson(job->textData().toUtf8()).object();
            for (const QString& name : stored.keys())
                values_[name] = stored[name].toString();
        }
        done();
    });
    job->start();
}

void KeychainCredentials::changed() {
    current_ = true;
    dirty_ = true;
    if (!storing_)
        store();
}

void KeychainCredentials::store() {
    // Takes the pending mark and becomes idle if there was none. Three changes during one job lead
    // to a single further job with the latest values.
    storing_ = std::exchange(dirty_, false);
    if (!storing_)
        return;
    QKeychain::Job* job = nullptr;
    if (values_.isEmpty()) {
        job = makeJob<QKeychain::DeletePasswordJob>(entry_);
    } else {
        QJsonObject stored;
        for (const auto& [name, value] : values_.asKeyValueRange())
            stored[name] = value;
        auto* write = makeJob<QKeychain::WritePasswordJob>(entry_);
        write->setTextData(QJsonDocument(stored).toJson(QJsonDocument::Compact));
        job = write;
    }
    QObject::connect(job, &QKeychain::Job::finished, &context_, [this, job] {
        // Deleting an entry that does not exist is no failure. After a real one, nothing is
        // retried until the next change.
        if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound)
            log_.warning("No secret service; the sign-in lasts for this run only: " + job->errorString());
        store();
    });
    job->start();
}

} // namespace zorvik
