#pragma once
// The memory a finished piece of work freed handed back to the system: the C library keeps freed
// blocks of its heap for the next allocations, so without this a clerk's second month of a sitting
// starts from the first one's peak.
void DevolveMemoriaLivre();
