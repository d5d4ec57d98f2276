#pragma once

#include <QByteArray>
#include <QString>

namespace harbane {

// Whole files at a time. Every failure is an EFileError that names the file and the reason.

enum class TFileAccess {
    OwnerOnly, ///< settings, logs and temporary files
    Ordinary   ///< what the user saves for others to read
};

QByteArray ReadFileBytes(const QString& fileName);

/// Replaces the file in one step: after a failure or a crash the earlier file is still there, whole.
void WriteFileAtomically(const QString& fileName, const QByteArray& bytes, TFileAccess access);

/// A file that is missing is created, for its owner only.
void AppendToFile(const QString& fileName, const QByteArray& bytes);

/// Creates the folder and those above it as far as they are missing, for their owner only.
void CreatePrivateFolder(const QString& folder);

} // namespace harbane
