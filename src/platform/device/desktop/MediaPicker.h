#pragma once

#include "platform/device/Device.h"
#include "platform/ui/Controls.h"

#include <QDir>

namespace zorvik {

/// The gallery, file and camera dialogs. One pick runs at a time; a new one cancels it.
class MediaPicker : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    ZORVIK_CONTROL(Panel, fileDialog, Shown::No)
    ZORVIK_CONTROL(Panel, cameraDialog, Shown::No)
    ZORVIK_VALUE(QString, title)
    ZORVIK_VALUE(bool, video)
    /// The folder on show. A folder typed here is opened and a file is picked.
    ZORVIK_CONTROL(Input, filePath)
    ZORVIK_CONTROL(Label, fileProblem)
    /// Folders, then files of the wanted kind: maps of name, path, icon and, for pictures, preview.
    ZORVIK_VALUE(QVariantList, entries)
    ZORVIK_CONTROL(Button, parentFolder)
    ZORVIK_CONTROL(Button, cancelPick)
    ZORVIK_CONTROL(Button, chooseFileInstead)
    /// Where the camera is to store what it takes.
    ZORVIK_VALUE(QString, capturePath)
public:
    explicit MediaPicker(QString captureFolder);

    void pick(MediaSource source, const QString& heading, std::function<void(QString)> done);
    void pickFile(const QStringList& mimeTypes, std::function<void(QString)> done);
    Q_INVOKABLE void open(const QString& path);

private:
    void browse(const QString& folder);
    void finish(const QString& path);

    QString captureFolder_;
    QDir folder_;
    QStringList patterns_;
    std::function<void(QString)> done_;
};

} // namespace zorvik
