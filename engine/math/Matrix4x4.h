/*
 * Builds, combines, applies and inverts 4x4 transforms. TRS packs scale, rotation and translation
 * into the columns, and the single-purpose builders reuse it with neutral values for the other
 * parts. Matrices chain with operator*, the right-hand one acting first, and are then applied
 * through one of the Multiply functions, chosen by whether the input is a position or a direction
 * and whether a perspective divide is needed. The inverse undoes such a chain.
 */
#pragma once
#include "engine/math/Quaternion.h"
#include "engine/math/Vector4.h"

// 4x4 matrix for column vectors: m[row][col], p' = M * p.
struct Matrix4x4 {
    // Starts as the identity, so a default-constructed matrix leaves points unchanged. Elements
    // lie row after row, which inverse() relies on when it treats them as 16 consecutive floats.
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static Matrix4x4 Identity() { return {}; }

    static Matrix4x4 TRS(Vector3 t, Quaternion r, Vector3 s) {
        Matrix4x4 out;
        // A matrix column is the image of a unit axis, so each axis is scaled first and then
        // rotated. With a 90 degree yaw, s = (1, 1, 2) and t = (5, 0, 0), cz is (2, 0, 0), and the
        // point (0, 0, 1) ends at (7, 0, 0).
        const Vector3 cx = r * Vector3(s.x, 0, 0), cy = r * Vector3(0, s.y, 0), cz = r * Vector3(0, 0, s.z);
        out.SetColumn(0, {cx, 0});
        out.SetColumn(1, {cy, 0});
        out.SetColumn(2, {cz, 0});
        // The 1 in the last element makes the translation apply to points (w = 1), while
        // directions (w = 0) ignore it.
        out.SetColumn(3, {t, 1});
        return out;
    }
    static Matrix4x4 Translate(Vector3 t) { return TRS(t, Quaternion::identity, Vector3::one); }
    static Matrix4x4 Rotate(Quaternion q) { return TRS(Vector3::zero, q, Vector3::one); }
    static Matrix4x4 Scale(Vector3 s) { return TRS(Vector3::zero, Quaternion::identity, s); }

    Vector4 GetColumn(int c) const { return {m[0][c], m[1][c], m[2][c], m[3][c]}; }
    void SetColumn(int c, Vector4 v) { m[0][c] = v.x; m[1][c] = v.y; m[2][c] = v.z; m[3][c] = v.w; }
    Vector4 GetRow(int r) const { return {m[r][0], m[r][1], m[r][2], m[r][3]}; }

    // The product applies b first and this matrix second, so parent * local takes local
    // coordinates into the parent's space. The result is built in a separate matrix, which lets an
    // operand also be the assignment target, as in a = a * b.
    Matrix4x4 operator*(const Matrix4x4& b) const {
        Matrix4x4 o;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j)
                o.m[i][j] = m[i][0] * b.m[0][j] + m[i][1] * b.m[1][j] + m[i][2] * b.m[2][j] + m[i][3] * b.m[3][j];
        return o;
    }
    Vector4 operator*(Vector4 v) const {
        return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z + m[0][3] * v.w,
                m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z + m[1][3] * v.w,
                m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z + m[2][3] * v.w,
                m[3][0] * v.x + m[3][1] * v.y + m[3][2] * v.z + m[3][3] * v.w};
    }
    // Affine transform of a point (ignores the projective row).
    Vector3 MultiplyPoint3x4(Vector3 p) const {
        // Skips the fourth row and the divide, so it matches MultiplyPoint only when that row is
        // (0, 0, 0, 1), as TRS makes it.
        return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
                m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
                m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
    }
    // Full projective transform with the divide by w.
    Vector3 MultiplyPoint(Vector3 p) const {
        const Vector4 r = *this * Vector4(p, 1.0f);
        // With w = 0 the point has no finite image; dividing by 1 returns the undivided
        // coordinates instead of infinities.
        const float w = r.w != 0.0f ? r.w : 1.0f;
        return {r.x / w, r.y / w, r.z / w};
    }
    // For directions and offsets: the translation column is left out, but rotation and scale still
    // apply, so a unit vector may come back with another length.
    Vector3 MultiplyVector(Vector3 v) const {
        return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
                m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
    }

    // General inverse; a singular matrix gives the zero matrix.
    Matrix4x4 inverse() const {
        // Flat view with a[row * 4 + column], so a[3] is the x translation and a[12] starts the
        // bottom row.
        const float* a = &m[0][0];
        float inv[16];
        // The sixteen entries form the adjugate: each is the signed 3x3 determinant left after
        // removing one row and one column, stored at the transposed position. That is why inv[4],
        // in row 1 and column 0, is built without row 0 and column 1 of the source.
        inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
                 a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
        inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
                 a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
        inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
                 a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
        inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
                  a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
        inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
                 a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
        inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
                 a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
        inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
                 a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
        inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
                  a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
        inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
                 a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
        inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
                 a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
        inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
                  a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
        inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
                  a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
        inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
                 a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
        inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
                 a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
        inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
                  a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
        inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
                  a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
        // Expands the determinant along the first row, reusing the four cofactors already held in
        // the first column of inv.
        const float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
        Matrix4x4 o;
        // Dividing the adjugate by the determinant gives the inverse. For a uniform scale of 2,
        // det is 8 and inv[0] is 2 * 2 * 1 = 4, so the result has 0.5 there. The test is for
        // exactly zero, so a nearly singular matrix still yields very large entries.
        const float s = det != 0.0f ? 1.0f / det : 0.0f;
        for (int i = 0; i < 16; ++i) (&o.m[0][0])[i] = inv[i] * s;
        return o;
    }
};
