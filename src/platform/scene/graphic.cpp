/*
 * Stores the look of graphics, sprites and images. Each setter compares first and calls markDirty
 * only on a real change, so setting the same value every frame does not mark the scene dirty.
 */
#include "platform/scene/graphic.h"

#include <algorithm>

#include "platform/scene/image.h"
#include "platform/scene/node.h"
#include "platform/scene/sprite.h"

namespace catcorp {

void Graphic::setColor(Color color) {
    if (color_ == color)
        return;
    color_ = color;
    markDirty();
}

void Graphic::setAlpha(float alpha) {
    Color c = color_;
    c.a = alpha;
    setColor(c);
}

void Graphic::setStateTint(Color tint) {
    if (stateTint_ == tint)
        return;
    stateTint_ = tint;
    markDirty();
}

Sprite::Sprite(std::string resource, Vec2 size)
    : Graphic(false), resource_(std::move(resource)), size_(size) {}

void Sprite::setResource(std::string resource) {
    if (resource_ == resource)
        return;
    resource_ = std::move(resource);
    markDirty();
}

void Sprite::setSize(Vec2 size) {
    if (size_ == size)
        return;
    size_ = size;
    markDirty();
}

void Sprite::setOffset(Vec2 offset) {
    if (offset_ == offset)
        return;
    offset_ = offset;
    markDirty();
}

void Sprite::setFlipX(bool flip) {
    if (flipX_ == flip)
        return;
    flipX_ = flip;
    markDirty();
}

Image::Image(std::string resource) : Graphic(true), resource_(std::move(resource)) {}

void Image::setResource(std::string resource) {
    if (resource_ == resource)
        return;
    resource_ = std::move(resource);
    markDirty();
}

void Image::setFillAmount(float fill) {
    // Clamped before the comparison, so 1.5 on a full image counts as no change.
    fill = std::clamp(fill, 0.0f, 1.0f);
    if (fill_ == fill)
        return;
    fill_ = fill;
    markDirty();
}

bool Image::opaque() const {
    // An empty resource is a plain colour and needs no opaque_ flag, but a fill of 0.5 or an alpha
    // of 0.9 rules out either kind. The node's tint is not looked at here.
    return (opaque_ || resource_.empty()) && fill_ >= 1.0f && color().a >= 0.999f;
}

void Image::setPreserveAspect(bool keep) {
    if (preserveAspect_ == keep)
        return;
    preserveAspect_ = keep;
    markDirty();
}

}  // namespace catcorp
