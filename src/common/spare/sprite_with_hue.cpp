/*
 * Builds the matrix that turns colours about the grey axis out of rotations about x, y and z.
 * Matrices are flat arrays, row by row, and the right-hand factor of a product acts first.
 */
#include "common/spare/sprite_with_hue.h"

#include <cmath>
#include <numbers>

namespace glovane {
namespace {

// Entry i lies in row i / 3 and column i % 3: entry 5 sums row 1 of outer times column 2 of inner.
ColourMatrix matrixMult(const ColourMatrix& outer, const ColourMatrix& inner) {
    ColourMatrix product{};
    for (std::size_t i = 0; i < product.size(); ++i) {
        for (std::size_t k = 0; k < 3; ++k) product[i] += outer[i / 3 * 3 + k] * inner[k * 3 + i % 3];
    }
    return product;
}

ColourMatrix xRotateMat(float angle) {
    return {1, 0, 0, 0, std::cos(angle), -std::sin(angle), 0, std::sin(angle), std::cos(angle)};
}

ColourMatrix yRotateMat(float angle) {
    return {std::cos(angle), 0, std::sin(angle), 0, 1, 0, -std::sin(angle), 0, std::cos(angle)};
}

ColourMatrix zRotateMat(float angle) {
    return {std::cos(angle), -std::sin(angle), 0, std::sin(angle), std::cos(angle), 0, 0, 0, 1};
}

}  // namespace

ColourMatrix hueMatrix(float degrees) {
    // Stand the grey axis up along z, turn about it, and lay it back.
    constexpr float kPi = std::numbers::pi_v<float>;
    // The turn of 45 degrees about x takes (1, 1, 1) to (1, 0, √2); the tilt about y then takes it
    // to (0, 0, √3).
    const float tilt = std::asin(std::numbers::inv_sqrt3_v<float>);
    const ColourMatrix standUp = matrixMult(yRotateMat(-tilt), xRotateMat(kPi / 4));
    const ColourMatrix layBack = matrixMult(xRotateMat(-kPi / 4), yRotateMat(tilt));
    return matrixMult(layBack, matrixMult(zRotateMat(degrees * kPi / 180), standUp));
}

}  // namespace glovane
