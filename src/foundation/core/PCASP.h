#pragma once
// The chart-of-accounts rules object, held by the main data module. Its operations arrive with the
// chart-of-accounts rules; until then the main data module only keeps the reference.
#include <memory>

class IPCASP {
public:
    virtual ~IPCASP() = default;
};
