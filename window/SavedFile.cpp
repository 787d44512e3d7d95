// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SavedFile.h"

#include <QSaveFile>

QString writeWhole(const QString &path, const std::string &bytes)
{
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size())
        || !out.commit())
        return out.errorString();
    return {};
}

RgbRows::RgbRows(const QImage &picture) : m_image(picture.convertToFormat(QImage::Format_RGB888))
{
    const std::size_t row = std::size_t(m_image.width()) * 3;
    if (std::size_t(m_image.bytesPerLine()) == row) {
        m_bytes = {m_image.constBits(), row * std::size_t(m_image.height())};
        return;
    }
    m_copy.reserve(row * std::size_t(m_image.height()));
    for (int y = 0; y < m_image.height(); ++y)
        m_copy.insert(m_copy.end(), m_image.constScanLine(y), m_image.constScanLine(y) + row);
    m_bytes = m_copy;
}
