#pragma once
// The rows of the 2023 demo that show that exercise's monthly rules.
#include "foundation/db/FDConnection.h"

namespace demo {

// After the bank accounts and the journal: a debt updated in March by a movement of kind 5, a second
// agreement's detail group (502) moved in February without amount and in March, a third detail of account
// 7001 (its court account and source) closed on 20 March after a transfer into it, cash and investment
// accounts on the ledgers 114410102 and 114419901, and March entries of type "14" on them and on the cash
// account.
void FillContabilMensal2023(TFDConnection &c, int ano);

// A bank account of the city hall registered on 1 January in the unit of account 7001, with its one
// detail of source 1/500/00 on the court ledger account `balco` (court detail `detalhe`) and opening
// balance `saldo`; returns the detail's key.
struct TContaDemo {
    const char *conta, *banco, *agencia, *numero, *dv, *balco;
};
qint64 ContaComDetalhe(TFDConnection &c, int ano, const TContaDemo &k, const char *detalhe, const char *saldo);

} // namespace demo
