// Block storage of the dataset's row values.
#include "foundation/data/ClientDataSetImpl.h"

#include <cstdlib>
#include <new>
#include <sys/mman.h>

namespace {

constexpr size_t kFirstBlockBytes = 4 * 1024;
constexpr size_t kLastBlockBytes = 32 * 1024 * 1024;
constexpr size_t kHugePage = 2 * 1024 * 1024;

} // namespace

void *AllocateLargeBlock(size_t &bytes) {
    void *mem = nullptr;
    if (bytes >= kHugePage) {
        bytes = (bytes + kHugePage - 1) / kHugePage * kHugePage;
        mem = std::aligned_alloc(kHugePage, bytes);
        if (mem)
            (void)madvise(mem, bytes, MADV_HUGEPAGE); // advice only: without it the block still works
    } else {
        mem = std::malloc(bytes ? bytes : 1);
    }
    if (!mem)
        throw std::bad_alloc();
    return mem;
}

void TRowValues::Assign(QVector<QVariant> &&v) {
    const int have = int(qMin<qsizetype>(v.size(), m_n));
    for (int i = 0; i < have; ++i)
        m_p[i] = std::move(v[i]);
    for (int i = have; i < m_n; ++i)
        m_p[i] = QVariant();
}

void TRowValues::Reset() {
    for (int i = 0; i < m_n; ++i)
        m_p[i] = QVariant();
}

TRowStore::TRowStore(TRowStore &&o) noexcept : m_blocks(std::move(o.m_blocks)), m_nextBytes(o.m_nextBytes) {
    o.m_blocks.clear();
    o.m_nextBytes = 0;
}

TRowStore &TRowStore::operator=(TRowStore &&o) noexcept {
    if (this != &o) {
        Clear();
        m_blocks = std::move(o.m_blocks);
        m_nextBytes = o.m_nextBytes;
        o.m_blocks.clear();
        o.m_nextBytes = 0;
    }
    return *this;
}

TRowValues TRowStore::Allocate(int count) {
    if (count <= 0)
        return TRowValues();
    const size_t n = size_t(count);
    if (m_blocks.empty() || m_blocks.back().capacity - m_blocks.back().used < n) {
        // Blocks double from a few KiB (most datasets hold a handful of rows) up to 32 MiB.
        size_t bytes = m_nextBytes ? m_nextBytes : kFirstBlockBytes;
        m_nextBytes = qMin(bytes * 2, kLastBlockBytes);
        bytes = qMax(bytes, n * sizeof(QVariant));
        void *mem = AllocateLargeBlock(bytes);
        m_blocks.push_back(Block{static_cast<QVariant *>(mem), bytes / sizeof(QVariant), 0});
    }
    Block &b = m_blocks.back();
    QVariant *cells = b.cells + b.used;
    for (size_t i = 0; i < n; ++i)
        new (cells + i) QVariant();
    b.used += n;
    return TRowValues(cells, count);
}

void TRowStore::Clear() {
    for (Block &b : m_blocks) {
        for (size_t i = 0; i < b.used; ++i)
            b.cells[i].~QVariant();
        std::free(b.cells);
    }
    m_blocks.clear();
    m_nextBytes = 0;
}
