/*
 * Indexes shared-state tables from 0 to an inclusive upper bound, each access first passing its
 * indexes to checkIndex and then using one flat array or vector in row-major order, the last index
 * varying fastest. Fixed tables are sized at compile time and value-initialised; dynamic tables
 * hold nothing until redim, which discards the old contents. The defaulted equality compares the
 * stored values, and for DynTable2 also the extents.
 */
#pragma once
// Fixed and dynamic tables of the shared state. Bounds are inclusive from 0,
// as the shared variables are declared (a table "0 To 10" holds eleven
// values); an index outside them is a run-time error, never a stray write.
#include <array>
#include <cstddef>
#include <vector>

#include "core/runtime/RuntimeError.h"

template <typename T, long Hi>
class Table1 {
 public:
  static constexpr long upper = Hi;
  T& operator[](long i) { checkIndex(i, 0, Hi); return v_[i]; }
  const T& operator[](long i) const { checkIndex(i, 0, Hi); return v_[i]; }
  T* data() { return v_.data(); }
  const T* data() const { return v_.data(); }
  void fill(const T& value) { v_.fill(value); }
  bool operator==(const Table1&) const = default;

 private:
  std::array<T, Hi + 1> v_{};
};

template <typename T, long Hi1, long Hi2>
class Table2 {
 public:
  static constexpr long upper1 = Hi1, upper2 = Hi2;
  // Row-major offset: with Hi2 = 6, element (2, 3) sits at 2 * 7 + 3 = 17.
  T& operator()(long i, long k) { check(i, k); return v_[i * (Hi2 + 1) + k]; }
  const T& operator()(long i, long k) const { check(i, k); return v_[i * (Hi2 + 1) + k]; }
  void fill(const T& value) { v_.fill(value); }
  bool operator==(const Table2&) const = default;

 private:
  static void check(long i, long k) { checkIndex(i, 0, Hi1); checkIndex(k, 0, Hi2); }
  std::array<T, (Hi1 + 1) * (Hi2 + 1)> v_{};
};

template <typename T, long Hi1, long Hi2, long Hi3>
class Table3 {
 public:
  // With Hi2 = 6 and Hi3 = 91, element (1, 1, 1) sits at (1 * 7 + 1) * 92 + 1 = 737.
  T& operator()(long i, long j, long k) { check(i, j, k); return v_[(i * (Hi2 + 1) + j) * (Hi3 + 1) + k]; }
  const T& operator()(long i, long j, long k) const { check(i, j, k); return v_[(i * (Hi2 + 1) + j) * (Hi3 + 1) + k]; }
  void fill(const T& value) { v_.fill(value); }
  bool operator==(const Table3&) const = default;

 private:
  static void check(long i, long j, long k) {
    checkIndex(i, 0, Hi1); checkIndex(j, 0, Hi2); checkIndex(k, 0, Hi3);
  }
  std::array<T, (Hi1 + 1) * (Hi2 + 1) * (Hi3 + 1)> v_{};
};

// A table sized at run time ("ReDim"): redim(hi) gives hi + 1 zeroed values;
// upper() is -1 while it is unsized.
template <typename T>
class DynTable1 {
 public:
  // A negative hi leaves the table empty, so upper() is -1 and every index fails the check;
  // redim(3) gives indexes 0..3.
  void redim(long hi) { v_.assign(hi < 0 ? 0 : hi + 1, T{}); }
  long upper() const { return static_cast<long>(v_.size()) - 1; }
  T& operator[](long i) { checkIndex(i, 0, upper()); return v_[i]; }
  const T& operator[](long i) const { checkIndex(i, 0, upper()); return v_[i]; }
  T* data() { return v_.data(); }
  bool operator==(const DynTable1&) const = default;

 private:
  std::vector<T> v_;
};

template <typename T>
class DynTable2 {
 public:
  void redim(long hi1, long hi2) {
    n1_ = hi1 + 1; n2_ = hi2 + 1;
    // Both extents are zeroed when either is negative, so the product is never negative before the
    // cast to size_t; redim(2, -2) leaves an empty table whose upper1() and upper2() are both -1.
    if (n1_ < 0 || n2_ < 0) n1_ = n2_ = 0;
    v_.assign(static_cast<std::size_t>(n1_ * n2_), T{});
  }
  long upper1() const { return n1_ - 1; }
  long upper2() const { return n2_ - 1; }
  T& operator()(long i, long k) { check(i, k); return v_[i * n2_ + k]; }
  const T& operator()(long i, long k) const { check(i, k); return v_[i * n2_ + k]; }
  bool operator==(const DynTable2&) const = default;

 private:
  void check(long i, long k) const { checkIndex(i, 0, n1_ - 1); checkIndex(k, 0, n2_ - 1); }
  long n1_ = 0, n2_ = 0;
  std::vector<T> v_;
};
