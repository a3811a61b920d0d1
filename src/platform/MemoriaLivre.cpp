#include "platform/MemoriaLivre.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <mutex>

void DevolveMemoriaLivre() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void FixaLimiarBlocosMapeados() {
#if defined(__GLIBC__)
    static std::once_flag uma;
    // a limit set by hand stays where it is set
    std::call_once(uma, [] { mallopt(M_MMAP_THRESHOLD, 256 * 1024); });
#endif
}
