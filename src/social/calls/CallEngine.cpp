/*
 * Passes a call's messages between `CallMedia`, which speaks JSON text, and a pipeline made by a
 * library loaded at run time. Text goes in through `take()`, which parses it and makes the
 * pipeline on the first message; reports come out through `say()` and the `said` signal.
 */
#include "social/calls/CallEngine.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QLibrary>

namespace zorvik {

namespace {

/// Loads the pipeline's library beside the program once, and keeps it: GStreamer is never unloaded.
CallPipeline::Make pipelineMaker(QString& error) {
    static QLibrary library(QCoreApplication::applicationDirPath() + '/' + CallPipeline::LibraryName);
    static const auto make = reinterpret_cast<CallPipeline::Make>(library.resolve(CallPipeline::MakeName));
    // Both statics are set once, so a failed lookup is kept too: later calls return null again
    // with the library's error text.
    if (!make)
        error = library.errorString();
    return make;
}

} // namespace

CallEngine::CallEngine(QObject* parent) : QObject(parent) {}

CallEngine::~CallEngine() = default;

void CallEngine::componentComplete() {
    if (!control_)
        return;
    // Both directions are connected before "ready" is said, or the control would miss it.
    connect(control_, &CallMedia::toPage, this, &CallEngine::take);
    connect(this, &CallEngine::said, control_, &CallMedia::receive);
    say({{"type", "ready"}});
}

void CallEngine::say(const QJsonObject& message) {
    emit said(QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact)));
}

void CallEngine::take(const QString& text) {
    const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
    if (!pipeline_) {
        QString error;
        const CallPipeline::Make make = pipelineMaker(error);
        if (!make) {
            say({{"type", "error"}, {"text", error}});
            return;
        }
        pipeline_.reset(make({.said = [this](const QJsonObject& report) { say(report); },
                              .frame =
                                  [this](bool remote, const QImage& frame) {
                                      // The picture items are held weakly, so a frame for an item
                                      // that is unset or already destroyed is dropped.
                                      if (PictureItem* picture = remote ? remotePicture_ : ownPicture_)
                                          picture->setProperty("image", frame);
                                  }}));
    }
    pipeline_->take(message);
}

} // namespace zorvik
