#pragma once

#include <string>

#include "platform/display/Image.h"

namespace kordane {

/// Shows a texture or a picture file, as large as fits its box, in the middle and undistorted. A side given as 0
/// follows the picture.
class ImageLoader : public Box {
public:
    /// A file has arrived and is shown.
    static constexpr EventType<> COMPLETE{"complete"};

    explicit ImageLoader(double boxWidth = 0, double boxHeight = 0);

    /// Enlarges a picture whose box is not given.
    double textureScale = 1;

    const Texture& texture() const { return _image->texture(); }
    void setTexture(Texture texture);

    /// A file of the installation folder. The box is empty until it has arrived; a later call replaces this one.
    void load(const std::string& path);

private:
    Size _wanted;
    Ref<Image> _image;
    Handle _loading;
};

} // namespace kordane
