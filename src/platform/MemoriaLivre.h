#pragma once
// The memory a finished piece of work freed handed back to the system: the C library keeps freed
// blocks of its heap for the next allocations, so without this a clerk's second month of a sitting
// starts from the first one's peak.
void DevolveMemoriaLivre();

// Large blocks (from 256 KiB) are mapped on their own and unmapped when freed, from the first piece of
// work on. By default the C library raises that limit each time such a block is freed, so the large
// buffers of a second run (the packing threads' among them) are carved from the heaps and their
// arenas, where they stay once freed: each run of a sitting would start higher than the one before.
void FixaLimiarBlocosMapeados();
