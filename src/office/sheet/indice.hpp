#pragma once
// The indexes a worksheet keeps over its <sheetData>: rows by number, in
// order, and cells by (row, column). Opening a workbook builds them for every
// cell, and every cell read goes through them, so both are flat arrays
// rather than node-based maps.
#include <pugixml.hpp>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace tervoxa::hoja {

// Rows of a sheet by number, kept sorted; the interface of the std::map it
// replaces, for the members the sheet uses.
class IndiceFilas {
public:
    using value_type = std::pair<long, pugi::xml_node>;
    using iterator = std::vector<value_type>::iterator;
    using const_iterator = std::vector<value_type>::const_iterator;

    iterator begin() { return v_.begin(); }
    iterator end() { return v_.end(); }
    const_iterator begin() const { return v_.begin(); }
    const_iterator end() const { return v_.end(); }
    bool empty() const { return v_.empty(); }
    void clear() { v_.clear(); }
    void reserve(std::size_t n) { v_.reserve(n); }

    iterator lower_bound(long f) {
        return std::lower_bound(v_.begin(), v_.end(), f, [](const value_type& x, long k) { return x.first < k; });
    }
    const_iterator lower_bound(long f) const {
        return std::lower_bound(v_.begin(), v_.end(), f, [](const value_type& x, long k) { return x.first < k; });
    }
    iterator upper_bound(long f) {
        return std::upper_bound(v_.begin(), v_.end(), f, [](long k, const value_type& x) { return k < x.first; });
    }
    const_iterator find(long f) const {
        auto it = lower_bound(f);
        return it != v_.end() && it->first == f ? it : v_.end();
    }
    // The row's entry, created (in order) when missing.
    pugi::xml_node& operator[](long f) {
        if (v_.empty() || v_.back().first < f) return v_.emplace_back(f, pugi::xml_node()).second;
        auto it = lower_bound(f);
        if (it == v_.end() || it->first != f) it = v_.insert(it, value_type(f, pugi::xml_node()));
        return it->second;
    }

private:
    std::vector<value_type> v_;
};

// Cells by a 64-bit key (never 0): open addressing with linear probing and
// deletion by backward shift, so lookups touch one or two cache lines and
// nothing is allocated per cell. Iteration order is unspecified.
class IndiceCeldas {
public:
    using value_type = std::pair<std::uint64_t, pugi::xml_node>;

    template <class V, class P>
    class Iterador {
    public:
        Iterador(P p, P fin) : p_(p), fin_(fin) { Salta(); }
        V& operator*() const { return *p_; }
        V* operator->() const { return &*p_; }
        Iterador& operator++() {
            ++p_;
            Salta();
            return *this;
        }
        bool operator==(const Iterador& o) const { return p_ == o.p_; }
        bool operator!=(const Iterador& o) const { return p_ != o.p_; }
        P Posicion() const { return p_; }

    private:
        void Salta() {
            while (p_ != fin_ && p_->first == 0) ++p_;
        }
        P p_, fin_;
    };
    using iterator = Iterador<value_type, std::vector<value_type>::iterator>;
    using const_iterator = Iterador<const value_type, std::vector<value_type>::const_iterator>;

    iterator begin() { return iterator(t_.begin(), t_.end()); }
    iterator end() { return iterator(t_.end(), t_.end()); }
    const_iterator begin() const { return const_iterator(t_.begin(), t_.end()); }
    const_iterator end() const { return const_iterator(t_.end(), t_.end()); }
    bool empty() const { return n_ == 0; }
    std::size_t size() const { return n_; }
    void clear() {
        t_.clear();
        n_ = 0;
    }
    void reserve(std::size_t n) {
        std::size_t cap = 16;
        while (cap < n + n / 2 + 1) cap <<= 1;
        if (cap > t_.size()) Rehacer(cap);
    }

    const_iterator find(std::uint64_t k) const {
        if (t_.empty()) return end();
        for (std::size_t i = Hueco(k);; i = (i + 1) & (t_.size() - 1)) {
            if (t_[i].first == k) return const_iterator(t_.begin() + static_cast<std::ptrdiff_t>(i), t_.end());
            if (t_[i].first == 0) return end();
        }
    }
    iterator find(std::uint64_t k) {
        auto c = std::as_const(*this).find(k);
        return iterator(t_.begin() + (c.Posicion() - t_.cbegin()), t_.end());
    }
    pugi::xml_node& operator[](std::uint64_t k) {
        if ((n_ + 1) * 4 > t_.size() * 3) Rehacer(t_.empty() ? 16 : t_.size() * 2);
        std::size_t i = Hueco(k);
        for (; t_[i].first != 0; i = (i + 1) & (t_.size() - 1)) {
            if (t_[i].first == k) return t_[i].second;
        }
        t_[i] = value_type(k, pugi::xml_node());
        ++n_;
        return t_[i].second;
    }
    void erase(iterator it) {
        std::size_t m = t_.size() - 1;
        std::size_t i = static_cast<std::size_t>(it.Posicion() - t_.begin());
        // Pull back every later entry of the probe run that may sit in the gap.
        for (std::size_t j = (i + 1) & m; t_[j].first != 0; j = (j + 1) & m) {
            std::size_t h = Hueco(t_[j].first);
            if (((j - h) & m) >= ((j - i) & m)) {
                t_[i] = t_[j];
                i = j;
            }
        }
        t_[i] = value_type(0, pugi::xml_node());
        --n_;
    }

private:
    std::size_t Hueco(std::uint64_t k) const {
        k *= 0x9E3779B97F4A7C15ull;
        return static_cast<std::size_t>(k ^ (k >> 32)) & (t_.size() - 1);
    }
    void Rehacer(std::size_t cap) {
        std::vector<value_type> viejo(cap, value_type(0, pugi::xml_node()));
        viejo.swap(t_);
        for (auto& e : viejo) {
            if (e.first == 0) continue;
            std::size_t i = Hueco(e.first);
            while (t_[i].first != 0) i = (i + 1) & (t_.size() - 1);
            t_[i] = e;
        }
    }

    std::vector<value_type> t_;  // size a power of two, or empty
    std::size_t n_ = 0;
};

}  // namespace tervoxa::hoja
