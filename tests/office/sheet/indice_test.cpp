// The sheet's row and cell indexes against the standard containers they
// stand in for, under long random runs of inserts, lookups and deletions.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <unordered_map>

#include "office/sheet/indice.hpp"

namespace tervoxa::hoja {
namespace {

// Distinct fake nodes: the indexes only store and return them.
pugi::xml_document& Doc() {
    static pugi::xml_document d;
    return d;
}

TEST(IndiceCeldas, BehavesLikeAHashMapThroughGrowthAndDeletion) {
    std::mt19937 azar(7);
    IndiceCeldas ind;
    std::unordered_map<std::uint64_t, pugi::xml_node> ref;
    std::vector<pugi::xml_node> nodos;
    for (int i = 0; i < 64; ++i) nodos.push_back(Doc().append_child("c"));
    for (int paso = 0; paso < 60000; ++paso) {
        // Keys like the sheet's: (row << 16) | column, crowded into few rows
        // so probe runs collide and deletions must shift entries back.
        std::uint64_t k = (static_cast<std::uint64_t>(1 + azar() % 300) << 16) | (1 + azar() % 8);
        switch (azar() % 4) {
        case 0:
        case 1: {
            auto n = nodos[azar() % nodos.size()];
            ind[k] = n;
            ref[k] = n;
            break;
        }
        case 2: {
            auto it = ind.find(k);
            if (it != ind.end()) ind.erase(it);
            ref.erase(k);
            break;
        }
        default: {
            auto it = ind.find(k);
            auto r = ref.find(k);
            ASSERT_EQ(it == ind.end(), r == ref.end()) << "paso " << paso;
            if (r != ref.end()) ASSERT_EQ(it->second, r->second);
        }
        }
        ASSERT_EQ(ind.size(), ref.size());
    }
    std::size_t vistos = 0;
    for (auto& [k, n] : ind) {
        ++vistos;
        ASSERT_TRUE(ref.count(k));
        EXPECT_EQ(ref[k], n);
    }
    EXPECT_EQ(vistos, ref.size());
    for (auto& [k, n] : ref) EXPECT_NE(ind.find(k), ind.end());
    ind.clear();
    EXPECT_TRUE(ind.empty());
    EXPECT_EQ(ind.find(1 << 16 | 1), ind.end());
}

TEST(IndiceFilas, KeepsRowsInOrderLikeAMap) {
    std::mt19937 azar(11);
    IndiceFilas ind;
    std::map<long, pugi::xml_node> ref;
    for (int i = 0; i < 2000; ++i) {
        long f = 1 + static_cast<long>(azar() % 500);
        auto n = Doc().append_child("row");
        ind[f] = n;
        ref[f] = n;
        long g = 1 + static_cast<long>(azar() % 520);
        auto a = ind.find(g);
        ASSERT_EQ(a == ind.end(), !ref.count(g));
        auto lb = ind.lower_bound(g);
        auto rlb = ref.lower_bound(g);
        ASSERT_EQ(lb == ind.end(), rlb == ref.end());
        if (rlb != ref.end()) ASSERT_EQ(lb->first, rlb->first);
        auto ub = ind.upper_bound(g);
        auto rub = ref.upper_bound(g);
        ASSERT_EQ(ub == ind.end(), rub == ref.end());
        if (rub != ref.end()) ASSERT_EQ(ub->first, rub->first);
    }
    auto r = ref.begin();
    for (auto& [f, n] : ind) {
        ASSERT_EQ(f, r->first);
        ASSERT_EQ(n, r->second);
        ++r;
    }
    EXPECT_EQ(r, ref.end());
}

}  // namespace
}  // namespace tervoxa::hoja
