// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SavedFile.h"

#include <QFile>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString systemError(int number)
{
    return QString::fromLocal8Bit(std::strerror(number));
}

} // namespace

SavedFile::SavedFile(const QString &path) : m_target(QFile::encodeName(path).toStdString())
{
    open();
}

void SavedFile::open()
{
    // Unlike stat, lstat reports a link itself, so the branch below can tell one from the file it
    // points to.
    struct stat seen = {};
    bool exists = ::lstat(m_target.c_str(), &seen) == 0;
    if (!exists && errno != ENOENT)
        return fail(systemError(errno));
    // A rename over a link would replace the link, so the target becomes the resolved path. The
    // second stat makes the checks and the permissions below those of the file itself.
    if (exists && S_ISLNK(seen.st_mode)) {
        char *resolved = ::realpath(m_target.c_str(), nullptr);
        if (!resolved)
            return fail(errno == ENOENT ? QStringLiteral("a link to a file that does not exist") : systemError(errno));
        m_target = resolved;
        std::free(resolved);
        if (::stat(m_target.c_str(), &seen) != 0)
            return fail(systemError(errno));
    }
    if (exists && S_ISDIR(seen.st_mode))
        return fail(systemError(EISDIR));
    if (exists && !S_ISREG(seen.st_mode))
        return fail(QStringLiteral("not a regular file"));
    // A file the user may not write is kept, though the folder would let it be replaced.
    if (exists) {
        // Without O_TRUNC the probe leaves the contents alone, and O_NONBLOCK keeps it from
        // waiting should the path have become a pipe since the check.
        const int probe = ::open(m_target.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK);
        if (probe < 0)
            return fail(systemError(errno));
        ::close(probe);
    }

    // The folder keeps its slash: "out/a.png" gives "out/.a.png.XXXXXX". Staying in the target's
    // folder lets the rename replace the file in one step.
    const std::size_t slash = m_target.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : m_target.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? m_target : m_target.substr(slash + 1);
    std::string temporary = folder + "." + name + ".XXXXXX";
    m_descriptor = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (m_descriptor < 0)
        return fail(systemError(errno));
    // Kept only once the file exists, so that discard never unlinks a name that was not created
    // here.
    m_temporary = temporary;
    // The permissions the file had, or those a new file takes.
    mode_t mode = seen.st_mode & 07777;
    // The umask can only be read by setting it, so it is put back at once; 022 gives a new file
    // 0644. mkostemp alone would leave 0600.
    if (!exists) {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::fchmod(m_descriptor, mode);
}

SavedFile::~SavedFile()
{
    discard();
}

bool SavedFile::write(std::string_view bytes)
{
    // A write may take only part: of 10 bytes with 4 taken, the next round sends the other 6. A
    // failure sets the error, which ends the loop.
    while (m_error.isEmpty() && !bytes.empty()) {
        const ssize_t written = ::write(m_descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            fail(systemError(errno));
        else
            bytes.remove_prefix(std::size_t(written));
    }
    return m_error.isEmpty();
}

bool SavedFile::commit()
{
    if (!m_error.isEmpty())
        return false;
    // A full disk may only show when the data reaches it.
    if (::fsync(m_descriptor) != 0) {
        fail(systemError(errno));
        return false;
    }
    const int closed = ::close(m_descriptor);
    // Forgotten even when close failed, so that discard does not close the same number again.
    m_descriptor = -1;
    if (closed != 0 || ::rename(m_temporary.c_str(), m_target.c_str()) != 0) {
        fail(systemError(errno));
        return false;
    }
    // The temporary name is gone after the rename; clearing it leaves the destructor nothing to
    // remove.
    m_temporary.clear();
    return true;
}

void SavedFile::fail(const QString &why)
{
    // The first error stays, being the cause of those that follow.
    if (m_error.isEmpty())
        m_error = why;
    discard();
}

void SavedFile::discard()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
    m_descriptor = -1;
    if (!m_temporary.empty())
        ::unlink(m_temporary.c_str());
    m_temporary.clear();
}

QString writeWhole(const QString &path, const std::string &bytes)
{
    SavedFile file(path);
    if (file.write(bytes))
        file.commit();
    return file.error();
}

void rgbRows(const QImage &picture, std::vector<std::uint8_t> &rgb)
{
    // Both formats hold a pixel as one 32-bit QRgb, which the loop reads; alpha is dropped, not
    // blended.
    const QImage image = picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32
        ? picture
        : picture.convertToFormat(QImage::Format_RGB32);
    // Widened before multiplying, so a large picture does not overflow int; 4 by 2 pixels take 24
    // bytes.
    rgb.resize(std::size_t(image.width()) * std::size_t(image.height()) * 3);
    std::uint8_t *out = rgb.data();
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x, out += 3) {
            out[0] = std::uint8_t(qRed(row[x]));
            out[1] = std::uint8_t(qGreen(row[x]));
            out[2] = std::uint8_t(qBlue(row[x]));
        }
    }
}
