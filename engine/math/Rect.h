/*
 * Describes a rectangle by corner and size and answers containment and overlap queries. The
 * queries go through the min and max accessors, which put the edges in order, so a negative width
 * or height still works.
 */
#pragma once
#include "engine/math/Vector2.h"

// Axis-aligned rectangle: position (x, y) is its minimum corner.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    constexpr Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}

    // Swapped bounds are not reordered; they are stored as a negative size.
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    // Rect(10, 0, -4, 5) spans x from 6 to 10, although position() still returns 10.
    float xMin() const { return Mathf::Min(x, x + width); }
    float xMax() const { return Mathf::Max(x, x + width); }
    float yMin() const { return Mathf::Min(y, y + height); }
    float yMax() const { return Mathf::Max(y, y + height); }
    Vector2 position() const { return {x, y}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    Vector2 min() const { return {xMin(), yMin()}; }
    Vector2 max() const { return {xMax(), yMax()}; }

    // Minimum edges inclusive, maximum edges exclusive.
    bool Contains(Vector2 p) const { return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax(); }
    bool Overlaps(const Rect& o) const {
        // Strict comparisons: rectangles that only share an edge do not overlap.
        return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
    }
    // Compares the stored fields exactly, so two rectangles covering the same area from opposite
    // corners are unequal.
    bool operator==(const Rect&) const = default;
};
