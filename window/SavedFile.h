// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A file the program saves, written to a temporary file beside its place and renamed over it
// only when it is whole, so that no half-written file is ever left and an old one stays as it was
// until the new one is complete. Only a regular file is replaced: a place that holds a folder, a
// device or a pipe is refused, and so is a link that points to one of them or to nothing. A link
// to a regular file stays a link, and the file it points to is replaced. Errors are the
// system's own words ("No space left on device").
class SavedFile
{
public:
    explicit SavedFile(const QString &path);
    // An uncommitted file leaves nothing behind.
    ~SavedFile();
    SavedFile(const SavedFile &) = delete;
    SavedFile &operator=(const SavedFile &) = delete;

    // False once a write has failed; the error says why.
    bool write(std::string_view bytes);
    // The file put in its place; false, with the error, where it could not be.
    bool commit();
    // Why the file could not be written, or an empty string.
    const QString &error() const { return m_error; }

private:
    void open();
    void fail(const QString &why);
    void discard();

    std::string m_target; // where the file goes, a link followed
    std::string m_temporary;
    int m_descriptor = -1;
    QString m_error;
};

// A file written whole: the error to say, or an empty string.
QString writeWhole(const QString &path, const std::string &bytes);

// A picture's rows of 8-bit RGB without padding, as the core's encoders take them, into `rgb`,
// which keeps its memory from one frame of an animation to the next.
void rgbRows(const QImage &picture, std::vector<std::uint8_t> &rgb);
