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

void rgbRows(const QImage &picture, std::vector<std::uint8_t> &rgb)
{
    const QImage image = picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32
        ? picture
        : picture.convertToFormat(QImage::Format_RGB32);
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
