#pragma once
// Transparency by key colour, as the resource packs' pictures need it.
#include <QImage>
#include <optional>

// A copy of src whose pixels of the key colour are transparent; without a key, the colour
// of the lower left pixel is the key.
QImage KQKeyTransparent(const QImage& src, std::optional<QRgb> keyColour = std::nullopt);
