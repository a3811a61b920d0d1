#pragma once
// The 2020 monthly writers that differ from 2022, and the contracts file that only 2020 writes whole.
#include <QString>
#include <QVariant>

class TDmArqsBase;
class TDmArqs_2020;

void RegistraEscritores2020Mensal(TDmArqs_2020 &g);

// CON: the contracts of the month with their works (11), term extensions (21), value changes (22) and
// cancellations (23).
void GeraMensalCON2020(TDmArqsBase &g, const QString &mes);
// The court modality of a contract from its own modality text (MODALI) and the procurement's work flag:
// as a commitment's, but "99" for "OUTRO".
QString ModalidadeContrato2020(const QString &modali, const QString &obra);
// The legal-basis code of a contract: its INCISO for a dispensation or non-competitive modality, else
// the inciso of its procurement record (two digits for a dispensation), else "0"; texts in any case.
QString FundamentoContrato2020(const QString &modali, const QVariant &inciso, const QString &licit,
                               const QString &artigoInciso);
// A process number without the year 2016 to 2019 typed after it ("00152019" gives "0015").
QString SemAnoNoProcesso2020(const QString &numero);
