#pragma once
// The 2020 monthly writers that differ from 2022, and the contracts file that only 2020 writes whole.
#include <QString>
#include <QVariant>

class TDmArqsBase;
class TDmArqs_2020;
struct TOpcoesEmpenhos;

struct TOpcoesCVC;
struct TOpcoesDIC;

void RegistraEscritores2020Mensal(TDmArqs_2020 &g);
// The 2020 options of CVC (highest readings, no odometer turn) and DIC (update kinds 2, 11, 12), the
// base of the exercises built on 2020.
TOpcoesCVC OpcoesCVC2020();
TOpcoesDIC OpcoesDIC2020();
// The commitment file options of 2020 (EMP).
TOpcoesEmpenhos OpcoesEmpenhos2020();

// CON: the contracts of the month with their works (11), term extensions (21), value changes (22) and
// cancellations (23).
void GeraMensalCON2020(TDmArqsBase &g, const QString &mes);
// Where a year's CON differs from 2020's (the defaults).
struct TOpcoesCON {
    // A contract whose legal basis reads "OUTRO NÃO APLICÁVEL" is left out.
    bool SemFundamentoNaoAplicavel = true;
    // A contract without year logs M.CON.0008 and is not written (the works check is then M.CON.0009);
    // else it is written, and the works check is M.CON.0008.
    bool AnoObrigatorio = true;
    // The new value of a value change sums the addenda up to its term and its opening date; else up to
    // its term only.
    bool ValorNovoAteAData = true;
    // A cancellation (23) carries the date and value of the commitments it cancelled and the contract's
    // value then, its month by the opening date or else the entry date; else "00000000", zero and the
    // cancelled value, its month by the opening date alone.
    bool CancelamentoComEmpenhos = true;
};
void GeraMensalCON2020(TDmArqsBase &g, const QString &mes, const TOpcoesCON &o);
// The court modality of a contract from its own modality text (MODALI) and the procurement's work flag:
// as a commitment's, but "99" for "OUTRO".
QString ModalidadeContrato2020(const QString &modali, const QString &obra);
// The legal-basis code of a contract: its INCISO for a dispensation or non-competitive modality, else
// the inciso of its procurement record (two digits for a dispensation), else "0"; texts in any case.
QString FundamentoContrato2020(const QString &modali, const QVariant &inciso, const QString &licit,
                               const QString &artigoInciso);
// A process number without the year 2016 to 2019 typed after it ("00152019" gives "0015").
QString SemAnoNoProcesso2020(const QString &numero);
