#pragma once
// The 2020 monthly writers that differ from 2022, and the contracts file that only 2020 writes whole.
#include <QString>
#include <QVariant>

class TDmArqsBase;
class TDmArqs_2020;
struct TOpcoesEmpenhos;
struct TOpcoesRSP;

struct TOpcoesCVC;
struct TOpcoesMensalORGAO;
struct TOpcoesAOC;
struct TOpcoesDIC;

void RegistraEscritores2020Mensal(TDmArqs_2020 &g);
// The 2020 options of CVC (highest readings, no odometer turn) and DIC (update kinds 2, 11, 12), the
// base of the exercises built on 2020.
TOpcoesCVC OpcoesCVC2020();
// ORGAO: the manager with a day of the month in office, "Gestor do Orgão" when none, "00" for an
// entity of an unmapped type.
TOpcoesMensalORGAO OpcoesORGAO2020();
TOpcoesDIC OpcoesDIC2020();
// The budget-change options of 2020 (AOC: a reallocation law reported in a month of kind 8 or 9).
TOpcoesAOC OpcoesAOC2020();
// The commitment file options of 2020 (EMP).
TOpcoesEmpenhos OpcoesEmpenhos2020();
// RSP of 2020: one record per commitment of origin, payments only where the old unit is registered.
TOpcoesRSP OpcoesRSP2020();
struct TOpcoesEOC;
// EOC of 2020: the commitments of a contract too, the work by its number.
TOpcoesEOC OpcoesEOC2020();
struct TOpcoesALQ;
// ALQ of 2020: the annulments' documents read as stored.
TOpcoesALQ OpcoesALQ2020();

// CON: the contracts of the month with their works (11), term extensions (21), value changes (22) and
// cancellations (23).
void GeraMensalCON2020(TDmArqsBase &g, const QString &mes);
// Where an exercise's CON differs from 2020's (the defaults).
struct TOpcoesCON {
    // The contracts that start in the month (type "1") and the addenda opened in it, whatever their kind
    // (type "2", with the addendum's dates, justification or else the contract's object, and value),
    // nothing else; the works are those of contracts of kind '03' started in the month, by the
    // contract's work number; the extensions read no debit account; field 24 is the contract's SEQTCE.
    bool ContratosEAditamentos = false;
    // No value-change records "22".
    bool SemAlteracoesDeValor = false;
    // The modality text "OUTRO" gives "00" (else "99").
    bool OutroComoZero = false;
    // The legal basis from the texts as written (no letter case turned), the code as derived ("1").
    bool FundamentoComoEscrito = false;
    // The procurement record's inciso read by its whole numeral (see CodigoFundamentoLegal); else the
    // longest listed numeral the text contains.
    bool IncisoPeloNumeralInteiro = true;
    // Fields 19 and 20 of a direct procurement both hold the text of its legal-basis code (two-digit
    // codes only), else the contract's justification and reason.
    bool JustificativaPeloFundamento = false;
    // A direct procurement whose process number is all zeros takes the administrative number's digits
    // without leading zeros and without any "2018"; then the first of the years 2018, 2017 and 2016 the
    // number holds comes out wherever it stands; a number longer than its 8 digits is logged
    // (M.CON.0010) and written as zeros.
    bool ProcessoAdministrativoComoNumero = false;
    // The creditor's foreign flag ("S"), the procurement's works flag ("S") and the modality texts that
    // tell the process number ("INEXIG", "DISPENSA") compared as stored, letter case included.
    bool MarcasComoGravadas = false;
    // A contract whose legal basis reads "OUTRO NÃO APLICÁVEL", or has none stored, is left out.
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
void GeraMensalCON2020(TDmArqsBase &g, const QString &mes, const TOpcoesCON &opcoes);
// The legal-basis code of a contract with its texts compared as written: its INCISO for a
// dispensation or non-competitive modality, else that of its procurement record's inciso, else "0".
QString FundamentoContratoComoEscrito(const QString &modali, const QVariant &inciso, const QString &licit,
                                     const QString &artigoInciso,
                                     bool numeralInteiro = false);
// The 2018 process number of a contract (8 digits, longer when it does not fit): `nroProcesso` as
// formatted, `procAdm` the administrative number, `direta` a dispensation or non-competitive modality.
QString NumeroProcessoContrato(const QString &nroProcesso, const QString &procAdm, bool direta);
// The court modality of a contract from its own modality text (MODALI) and the procurement's work flag:
// as a commitment's, but "99" for "OUTRO", and an auction or a trading session only by its word
// ("LEILÃO"/"LEILAO", "PREGÃO"/"PREGAO").
QString ModalidadeContrato2020(const QString &modali, const QString &obra, bool obraComoGravada = false);
// The legal-basis code of a contract: its INCISO for a dispensation or non-competitive modality, else
// the inciso of its procurement record (two digits for a dispensation), else "0"; texts in any case.
QString FundamentoContrato2020(const QString &modali, const QVariant &inciso, const QString &licit,
                               const QString &artigoInciso, bool numeralInteiro = false);
// `numero` without the first of `anos` it holds, taken out wherever it stands.
QString SemPrimeiroAnoNoProcesso(QString numero, const QStringList &anos);
