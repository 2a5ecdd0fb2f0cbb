#pragma once

#include <string>

namespace Billiard {

// A double-precision complex number. Every operation returns a new value; the quartic solver
// builds on the order of a hundred of them per call, so this stays a plain value type.
struct Complex {
    double re = 0.0;
    double im = 0.0;

    static constexpr double TWO_PI = 6.283185307179586;
    static const Complex I;

    constexpr Complex() = default;
    constexpr Complex(double real) : re(real) {}
    constexpr Complex(double real, double imaginary) : re(real), im(imaginary) {}

    // Values whose squared modulus is at or below the smallest positive float count as zero,
    // so the principal roots of the solver never divide by a denormal remainder.
    double modulus() const;
    double arg() const;

    Complex add(const Complex& o) const { return {re + o.re, im + o.im}; }
    Complex sub(const Complex& o) const { return {re - o.re, im - o.im}; }
    Complex mul(const Complex& o) const { return {re * o.re - im * o.im, im * o.re + re * o.im}; }
    Complex scale(double k) const { return {k * re, k * im}; }
    Complex div(double k) const { return {re / k, im / k}; }
    // Smith's method; (0, 0) takes the first branch and yields (NaN, NaN).
    Complex div(const Complex& o) const;

    std::string ToString() const;
};

inline Complex operator+(const Complex& a, const Complex& b) { return a.add(b); }
inline Complex operator-(const Complex& a, const Complex& b) { return a.sub(b); }
inline Complex operator*(const Complex& a, const Complex& b) { return a.mul(b); }
inline Complex operator/(const Complex& a, const Complex& b) { return a.div(b); }
inline Complex operator*(double k, const Complex& a) { return a.scale(k); }
inline Complex operator/(const Complex& a, double k) { return a.div(k); }
inline Complex operator/(double k, const Complex& a) { return Complex(k).div(a); }
inline Complex operator-(const Complex& a) { return a.scale(-1.0); }

}  // namespace Billiard
