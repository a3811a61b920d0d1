// Block storage of the dataset's row values.
#include "foundation/data/ClientDataSetImpl.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <new>
#include <sys/mman.h>
#include <system_error>
#include <thread>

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

// A large block's pages are first touched by the rows written into it, and each first touch is a page
// fault that clears the page: for a big load that is a good share of the time. A helper thread asks the
// kernel to map the block's pages writable (contents untouched) a few MiB ahead of the rows, so the
// clearing runs beside the fetch instead of inside it, and no more memory is taken than the rows are
// about to use. Without the thread or that kernel request the rows fault their pages in themselves.
struct TRowStore::Prefault {
    static constexpr size_t kStep = kHugePage;
    static constexpr size_t kAhead = 4 * kHugePage;
    std::atomic<size_t> filled{0}; // bytes of the block the rows reached
    std::atomic<bool> stop{false};
    std::mutex lock;
    std::condition_variable wake;
    std::thread helper;

    void Run(char *mem, size_t bytes) {
#ifdef MADV_POPULATE_WRITE
        for (size_t off = 0; off < bytes; off += kStep) {
            {
                std::unique_lock<std::mutex> l(lock);
                while (!stop.load(std::memory_order_relaxed) &&
                       off > filled.load(std::memory_order_relaxed) + kAhead)
                    wake.wait_for(l, std::chrono::milliseconds(5));
            }
            if (stop.load(std::memory_order_relaxed))
                return;
            if (madvise(mem + off, std::min(kStep, bytes - off), MADV_POPULATE_WRITE) != 0)
                return; // an older kernel: the rows fault their pages in themselves
        }
#else
        (void)mem;
        (void)bytes;
#endif
    }
    void Stop() {
        {
            std::lock_guard<std::mutex> l(lock);
            stop = true;
        }
        wake.notify_one();
        if (helper.joinable())
            helper.join();
    }
};

void TRowStore::StartPrefault(const Block &b) {
    // the previous block is full: its helper is done
    if (m_prefault) {
        m_prefault->Stop();
        m_prefault.reset();
    }
    auto p = std::make_unique<Prefault>();
    try {
        p->helper = std::thread([raw = p.get(), mem = reinterpret_cast<char *>(b.cells),
                                 bytes = b.capacity * sizeof(QVariant)] { raw->Run(mem, bytes); });
    } catch (const std::system_error &) {
        return; // no thread: the rows fault their pages in themselves
    }
    m_prefault = std::move(p);
}

void TRowStore::EndBulk() {
    m_bulk = false;
    if (m_prefault) {
        m_prefault->Stop();
        m_prefault.reset();
    }
}

TRowStore::TRowStore() = default;

TRowStore::~TRowStore() {
    Clear();
}

TRowStore::TRowStore(TRowStore &&o) noexcept
    : m_blocks(std::move(o.m_blocks)), m_nextBytes(o.m_nextBytes), m_bulk(o.m_bulk),
      m_prefault(std::move(o.m_prefault)) {
    o.m_bulk = false;
    o.m_blocks.clear();
    o.m_nextBytes = 0;
}

TRowStore &TRowStore::operator=(TRowStore &&o) noexcept {
    if (this != &o) {
        Clear();
        m_blocks = std::move(o.m_blocks);
        m_nextBytes = o.m_nextBytes;
        m_bulk = o.m_bulk;
        m_prefault = std::move(o.m_prefault);
        o.m_bulk = false;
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
        if (m_bulk && bytes >= kHugePage)
            StartPrefault(m_blocks.back());
    }
    Block &b = m_blocks.back();
    QVariant *cells = b.cells + b.used;
    for (size_t i = 0; i < n; ++i)
        new (cells + i) QVariant();
    b.used += n;
    if (m_prefault) {
        const size_t filled = b.used * sizeof(QVariant);
        // the helper is woken only when the rows crossed one of its steps
        if (filled / Prefault::kStep != (filled - n * sizeof(QVariant)) / Prefault::kStep) {
            m_prefault->filled.store(filled, std::memory_order_relaxed);
            m_prefault->wake.notify_one();
        }
    }
    return TRowValues(cells, count);
}

void TRowStore::Clear() {
    EndBulk();
    for (Block &b : m_blocks) {
        for (size_t i = 0; i < b.used; ++i)
            b.cells[i].~QVariant();
        std::free(b.cells);
    }
    m_blocks.clear();
    m_nextBytes = 0;
}
