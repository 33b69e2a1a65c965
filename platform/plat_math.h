// 4x4 single-precision matrices for row vectors (p' = p * M), as the transformed-image helpers use them.
#pragma once

#include <cmath>

namespace plat {

struct Mat4 {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static Mat4 Identity() { return {}; }
    static Mat4 RotationZ(float angle) {
        Mat4 r;
        const float c = std::cos(angle), s = std::sin(angle);
        // x' = x*c - y*s, y' = x*s + y*c for a row vector (x, y, z, 1).
        r.m[0][0] = c;
        r.m[0][1] = s;
        r.m[1][0] = -s;
        r.m[1][1] = c;
        return r;
    }
    static Mat4 Scaling(float sx, float sy, float sz) {
        Mat4 r;
        r.m[0][0] = sx;
        r.m[1][1] = sy;
        r.m[2][2] = sz;
        return r;
    }
    static Mat4 Translation(float tx, float ty, float tz) {
        Mat4 r;
        r.m[3][0] = tx;
        r.m[3][1] = ty;
        r.m[3][2] = tz;
        return r;
    }
    friend Mat4 operator*(const Mat4& a, const Mat4& b) {
        Mat4 r;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) {
                float v = 0;
                for (int k = 0; k < 4; ++k) v += a.m[i][k] * b.m[k][j];
                r.m[i][j] = v;
            }
        return r;
    }
    // Transforms the point (x, y, 0, 1).
    void Apply(float x, float y, float* ox, float* oy) const {
        *ox = x * m[0][0] + y * m[1][0] + m[3][0];
        *oy = x * m[0][1] + y * m[1][1] + m[3][1];
    }
};

} // namespace plat
