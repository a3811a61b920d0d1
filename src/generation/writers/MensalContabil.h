#pragma once
// The monthly accounting files: PCT (the court's chart of accounts) and LNC (the month's journal
// entries), and the rules of their records that the tests check one by one.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "foundation/data/ClientDataSet.h"
#include "generation/writers/RegrasContasTCE.h"

#include <optional>
#include <vector>

class TDmArqsBase;
class TClientDataSet;

void GeraMensalPCT(TDmArqsBase &g, const QString &mes);
// Where a year's PCT differs from 2026's (the defaults).
struct TOpcoesPCT {
    // Only a manager of the kind "1 - Gestor/Ordenador Despesa" taking office sends the chart (in 2026
    // a "2 - Gestor" does too).
    bool SoOrdenadorDespesa = false;
    // The chart goes in every month in which such a manager took office (in 2026 in January only).
    bool EmQualquerMes = false;
    // Only a month in which such a manager took office sends it; without it, January always does.
    bool SoComGestorNoMes = true;
};
void GeraMensalPCT(TDmArqsBase &g, const QString &mes, const TOpcoesPCT &o);
void GeraMensalLNC(TDmArqsBase &g, const QString &mes);

// ---- PCT
// The two financial/permanent indicators of an account record: the account's own (a summary account
// has none) and the chart account's.
struct TIndicadoresPCT {
    QString Conta, Plano;
};
// The account records of a chart row: one, or two (financial, then permanent) for an account whose
// identifier is 'X'; `identificador` null counts as none.
QList<TIndicadoresPCT> IndicadoresPCT(const QString &balco, const QString &tipo,
                                      const QVariant &identificador);
// Level (1..7, 0 when the code matches none of the level columns N1..N7) and the code one level up
// ("000000000" at the first level, "" when none).
struct TNivelConta {
    int Nivel = 0;
    QString Superior;
};
TNivelConta NivelContaPCT(const QString &balco, const QStringList &niveis);
// Nature: a summary account's from its group (D for 1, 3, 5, 7; C otherwise), else its own D_C.
QString NaturezaContaPCT(const QString &balco, const QString &tipo, const QString &dc);

// ---- LNC
// Court account type of a ledger code ("01".."05") by its prefix, and the same rule as a SQL CASE.
QString TipoContaLNC(const QString &balco);
QString SqlTipoContaLNC(const QString &balco);
// Where a year's LNC differs from 2026's (the defaults).
struct TOpcoesLNC {
    // The source of a transfer (type "15") keeps its group as stored (a null group adds nothing) unless
    // its code is the text "869"; in 2026 the group is always read as a whole number.
    bool GrupoDaFonteComoTexto = false;
    // The entry's history is the text of one of its lines (else the constant "Lançamento Contábil").
    bool HistoricoDaLinha = false;
    // The bank columns of type "14" are computed from the detail's court ledger account and the
    // account register (else the repaired court columns of the detail are read).
    bool BancoPelosFragmentos = false;
    // The bank accounts and transfers (types "14" and "15") are checked for empty fields too.
    bool ConfereBancosETransferencias = true;
    // The source of a transfer (type "15") is its group, code and binding group as stored, the code 869
    // included (before the other rules above).
    bool FonteComoGravada = false;
    // The references of types "05" and "11" end with "001" after their date.
    bool SequenciaAposData = true;
    // The account sums are kept apart by the lines' group (GRUPO) too, and come in the order of the
    // groups within each entry and side.
    bool SomasPorGrupo = false;
    // The court codes of the bank accounts (type "14"), the account types of the transfers ("15") and
    // the subtype of a transfer between entities ("08", "09") under these rules; else 2026's.
    std::optional<TRegrasContasTCE> RegrasContas;
    // An incomplete transfer (type "15") is logged under its own code M.LNC.0015 (else under the bank
    // accounts' 14).
    bool TransferenciaComCodigoProprio = false;
    // Records "11" of the accounts beginning with these prefixes (case-sensitive, as read) carry the
    // financial indicator 0 whatever the query gives, in the run of this exercise alone (any exercise
    // when empty).
    QStringList ContasSemIndicadorFinanceiro;
    QString ExercicioSemIndicadorFinanceiro;
    // The reference of type "11" ends with "001" after its date as type "05" does (with
    // SequenciaAposData); else type "11" ends with its date.
    bool SequenciaAposDataNoPagamento = true;
    // The reference of type "13" ends with the constant "1" after the contract's year.
    bool ContratoTerminaEmUm = true;
    // The bank columns of type "14" are the journal line's own (BANCO, AGENCIA, CONTA_XML, DVCONTA_XML,
    // CONTA_TIPO), with no join of the account register (before RegrasContas and BancoPelosFragmentos).
    bool BancoDaLinha = false;
    // An extra-budget transfer between entities (types "08", "09", accounts 3237...) takes its subtype
    // and split from the destination entity's type alone, whatever the extra-budget item stores, and an
    // entity of another type gives "9" and the last two digits of its number; else a stored subtype or
    // split wins and the number is brought to two characters from the left.
    bool SubtipoTransferenciaPeloTipo = false;
    // The unit type reads FUNDEB/FUNDEF in the entity's name as stored (else upper-cased).
    bool NomeDaEntidadeComoGravado = false;
    // The financial indicator of type "14" reads the line's or the chart's mark as stored (else
    // upper-cased, F or P in small letters too).
    bool IndicadorDoBancoComoGravado = false;
    // The source of a transfer (type "15") is that of the destination detail the transfer reaches
    // (else that of the destination detail's account register).
    bool FonteDoDetalheDeDestino = false;
};
// The event type's part of the account-sum statement: its columns with aliases (ending with BALCO and
// the indicator ISF, then a comma), the same expressions for the GROUP BY, its extra joins, and how
// many columns it adds.
struct TSqlContasLNC {
    QString Colunas, Agrupamento, Juntas;
    int Quantidade = 0;
    bool ColunasDaEntidade = false; // some column is the entity's own (its register row joined)
};
TSqlContasLNC MontaSqlContasLNC(const QString &tipoEvento);
// The first row (RecNo) of each entry of `d` (columns TIPOUNIDADE, NUMCONTROLE, DATAE, TIPOLANCAMENTO),
// the entries in the order of ORDER BY those columns as the engine sorts them (a null first, texts
// without their trailing blanks byte by byte in Windows-1252), whatever the order of the rows.
std::vector<int> EntradasLNC(TClientDataSet *d);
TSqlContasLNC MontaSqlContasLNC(const QString &tipoEvento, const TOpcoesLNC &o);
// Log code of an incomplete detail of the event type (the transfers share the bank accounts' 14).
QString CodigoErroLNC(const QString &tipoEvento);
QString CodigoErroLNC(const QString &tipoEvento, const TOpcoesLNC &o);
// The detail reference of the current account-sum row of `d` for its event type (150 blanks for a type
// without one); a row lacking one of the type's fields adds one error row naming `numControle`.
QString ReferenciaDetalheLNC(TDmArqsBase &g, const QString &tipoEvento, TClientDataSet *d,
                             const QString &numControle);
void GeraMensalLNC(TDmArqsBase &g, const QString &mes, const TOpcoesLNC &o);
QString ReferenciaDetalheLNC(TDmArqsBase &g, const QString &tipoEvento, TClientDataSet *d,
                             const QString &numControle, const TOpcoesLNC &o);
// The same for every row of one dataset of the type's account sums: its fields found once.
class TReferenciaLNC {
public:
    TReferenciaLNC(const QString &tipoEvento, TClientDataSet *d, const TOpcoesLNC &o);
    // The reference of the current row of the dataset (and its error row, as ReferenciaDetalheLNC).
    QString operator()(TDmArqsBase &g, const QString &numControle) const;

private:
    // a part of the reference: its kind and width, and the field it reads (the literal where none)
    struct TParteLida {
        const char *tipo, *nome, *literal;
        int largura;
        std::optional<TField> campo;
        bool fonte; // the source of a transfer's destination
    };
    QString m_tipo;
    TClientDataSet *m_d;
    TOpcoesLNC m_o;
    bool m_temReferencia = false;
    std::vector<TField> m_obrigatorios;
    std::vector<TParteLida> m_partes;
};
// The source code of a transfer row of `d` (columns FONGRUPO, FONCODIGO, VINGRUPO) under those rules.
QString FonteTransferenciaLNC(TClientDataSet *d, const TOpcoesLNC &o);
