#pragma once
// The rows of the 2020 demo that show that exercise's monthly rules.
#include "foundation/db/FDConnection.h"

#include <QDate>

namespace demo {

// After the monthly and contract rows: the city hall's responsible persons of kinds 1 to 6 (and the
// head of government) under one mandate from 15 November of the previous year to 31 March, a manager
// and an accountant who succeed them from 1 April, the source 869 of a bank detail as code 00 (2020 and
// 2021), and the
// March contract C0001 complete for the whole contracts file (object, dates, procurement and
// administrative process, subject) with its work, a term extension, a value change and a cancellation
// with its annulled commitment.
void FillContabilMensal2020(TFDConnection &c, int ano);

// Last, after the annexes' cash (2020 and 2021): the city hall's bank accounts as their cash book tells
// them, every entry with both its detail and its account codes. The annexes' accounts take the source of earlier exercises, where January's opening balance
// belongs; each account's opening balance is its entry of 1 January; an account whose cash book would
// still fall below zero at the end of a month opens the year with a deposit of 2 January that covers it;
// in 2020 the account 7002 that receives the March transfers from 7001 holds their source.
void AcertaContasBancarias2020(TFDConnection &c, int ano);

// The city hall's manager and accountant who take office on `inicio` and serve to the end of its year.
void SucessoresGestorEContador(TFDConnection &c, const QDate &inicio);

} // namespace demo
