#include "platform/MemoriaLivre.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void DevolveMemoriaLivre() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}
