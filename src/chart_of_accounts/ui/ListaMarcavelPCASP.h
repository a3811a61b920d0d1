#pragma once
// The desktop check-list box (a QListWidget with checkable items) as an option panel of the rules'
// filters: one item per kind, the item's row being the kind number.
class QListWidget;

void RegistrarListaMarcavelPCASP();
