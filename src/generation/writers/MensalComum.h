#pragma once
// What the 2026 monthly writers share beyond the planning pieces: their entry points, the month's
// dates, the entity list and month as bound parameters, and the commitments' derived codes.
#include "generation/writers/LoaComum.h"
#include "generation/writers/RegrasContasTCE.h"

#include <QDate>
#include <functional>
#include <initializer_list>
#include <optional>

class IFSQuery;

// Answer of the registry-data validator for a binding group (VINGRUPO) of a commitment's source.
using TVerificaGrupoVinculo = std::function<bool(const QString &vingrupo)>;

// An amount read straight from the connection (a NUMERIC sum), exactly; null, or a value that is no
// amount, gives zero.
Currency MoedaDoBanco(const QVariant &v);

// ---- monthly writers, each given the two-digit month
void GeraMensalIDE(TDmArqsBase &g, const QString &mes);
void GeraMensalORGAO(TDmArqsBase &g, const QString &mes);
// What ORGAO reads that an exercise may keep in other tables; the defaults are those of 2026.
struct TOpcoesMensalORGAO {
    // where the plan actions are that tell a unit in use (the entity-type fallback)
    TAcoesPlano AcoesPlano = TAcoesPlano::PlaPpaAcoes;
    // the problem text of an entity without a manager (M.ORGAO.0001)
    QString ProblemaSemGestor = QStringLiteral("Campo \"CPF do Gestor\" não foi informado");
    // A manager whose mandate has any day in the month is taken (a term of a few days within it, or one
    // running across the exercise's ends); otherwise the mandate must cover the whole month.
    bool MandatoComDiaNoMes = false;
    // A manager's telephone is its area code and number concatenated as texts: none (zeros) when either
    // is null, an empty one adding nothing; the street and number none when the street is null, and the
    // number 0 when it is null (an empty one adding nothing). With this, an empty (or blank) area code,
    // telephone number, street or house number counts as null.
    bool VaziosComoNulos = false;
    // An entity the entity-type mapping leaves without a type takes the court unit type of the first unit
    // it uses; without it the type is "00".
    bool TipoSemMapaPelaUnidade = true;
    // An entity extinct before the exercise (DATA_EXT of an earlier year) is left out; otherwise every
    // chosen entity is listed.
    bool SemEntidadesExtintas = true;
};
void GeraMensalORGAO(TDmArqsBase &g, const QString &mes, const TOpcoesMensalORGAO &opcoes);
void GeraMensalISI(TDmArqsBase &g, const QString &mes);
// The same with the program's version `versao` ("1.0.12.345") in its version field, as its digits.
void GeraMensalISI(TDmArqsBase &g, const QString &mes, const QString &versao);
void GeraMensalUOC(TDmArqsBase &g, const QString &mes);
// Where a year's UOC differs from 2026's (the defaults).
struct TOpcoesUOC {
    // The units that the former unit (CODLO_ANT) of the commitments on a remainder line (BALCO "3211...")
    // names are written too, between the revenue lines' units and the extra-budgetary sheets' units.
    bool UnidadesAnterioresDosRestos = false;
    // An empty (or blank) area code, telephone number, street or house number of a responsible person
    // counts as null: no telephone, no street and number, number 0 (as ORGAO's).
    bool VaziosComoNulos = false;
};
void GeraMensalUOC(TDmArqsBase &g, const QString &mes, const TOpcoesUOC &opcoes);
void GeraMensalAOC(TDmArqsBase &g, const QString &mes);
void GeraMensalCOB(TDmArqsBase &g, const QString &mes);
// Where a year's COB differs from 2026's (the defaults).
struct TOpcoesCOB {
    // A work is written once when a contract tied to it was signed in the month or a commitment of the
    // month names it, with the court code of its own unit; else once per unit of its month's
    // commitments (the unit of the allocation, else the work's own). Each work being one row of its
    // register, the works come by number, year and unit; else as the distinct rows of the works and their
    // month's units are sorted: by organ, unit, number, year and the other columns in turn.
    bool ContratoOuEmpenhoDoMes = false;
    // The inspections of a work are those naming its number (CADOBRA.NUMERO) rather than its register
    // key (SEQUENCIAL).
    bool FiscalPeloNumero = false;
    // (Once per unit.) A work's units are those of its own entity's commitments of the month: work
    // numbers repeat across entities, and another entity's commitment naming the same number brings no
    // unit of its sheet; a work named in the month by other entities' commitments alone is written once,
    // under its own unit. Else the units of any commitment naming the number.
    bool EmpenhosDaEntidadeDaObra = false;
};
void GeraMensalCOB(TDmArqsBase &g, const QString &mes, const TOpcoesCOB &opcoes);
void GeraMensalEMP(TDmArqsBase &g, const QString &mes, const TVerificaGrupoVinculo &verificaGrupoVinculo);
void GeraMensalANL(TDmArqsBase &g, const QString &mes);
void GeraMensalEOC(TDmArqsBase &g, const QString &mes);
// Where a year's EOC differs from 2026's (the defaults).
struct TOpcoesEOC {
    // The month's commitments tied to a contract (whose legal basis is stored and is not "OUTRO NÃO
    // APLICÁVEL") are written too, each contract as a record "12" (value in 11 positions); else only
    // those of a work.
    bool ComContratos = false;
    // The commitment's work (CODOBRA) is the register's NUMERO, as EMP reads it; else its SEQUENCIAL.
    bool ObraPeloNumero = false;
    // With `ComContratos`: a commitment tied to any registered contract is written, whatever the
    // contract's legal basis (none stored, or "OUTRO NÃO APLICÁVEL", too).
    bool ContratosDeQualquerFundamento = false;
    // Only the commitments of the budgetary kinds ("OR", "GL", "ES", "AD"), reinforcements included; the
    // line's EXTRA compared as stored; the element the commitment's CATEGORIA, GRUPO, MODALIDADE, ELEMENTO
    // and DESDOBRO joined as they are (no older classification, no point removed).
    bool Orcamentarios2018 = false;
    // The older classification CATEC_ANT2 gives the element only when it holds more than blanks; a blank
    // one gives way to the commitment's own classification as an empty one does.
    bool ElementoAnteriorSoPreenchido = false;
};
void GeraMensalEOC(TDmArqsBase &g, const QString &mes, const TOpcoesEOC &opcoes);
void GeraMensalLQD(TDmArqsBase &g, const QString &mes);
// Where a year's LQD differs from 2026's (the defaults).
struct TOpcoesLQD {
    // The settlement's number is its NUMSUB (else its court number NUMSUB_TCE when it has one).
    bool NumeroPeloNUMSUB = false;
    // A carried-over commitment's element comes from its CATEC_ANT alone (else CATEC_ANT2 first).
    bool NaturezaSoCatecAnt = false;
    // A payroll settlement (nature "3.1" or FOLHA in its document text; a settlement OUTRO too) reports
    // its own payroll document always and none of its invoices or other documents.
    bool FolhaSemDocumentos = false;
    // A fiscal document of type "09" is of type "4", as any type without a code of its own (else "5").
    bool DocumentoFiscal09ComoOutros = false;
    // The series of an invoice and of another document of a settlement of the exercise is "A" only when
    // null (an empty one is written blank); that of another document of a carried-over commitment's
    // settlement is "A" when null or empty. Else "A" for a null or empty series of any document.
    bool SerieVaziaMantida = false;
    // A settlement is written whether or not its commitment's creditor is registered (the records "10"
    // and "11" read nothing of the creditor; its documents, which do, are then missing and logged);
    // else such a settlement is left out.
    bool LiquidacaoSemCredor = true;
    // The source code of record "11" is the group, code and binding group as stored; else the group
    // read as a number and "00" in place of the code 869.
    bool FonteComoGravada = false;
};
void GeraMensalLQD(TDmArqsBase &g, const QString &mes, const TOpcoesLQD &opcoes);
void GeraMensalALQ(TDmArqsBase &g, const QString &mes);
// Where a year's ALQ differs from 2026's (the defaults).
struct TOpcoesALQ {
    // The documents of each annulled settlement are first copied onto its annulment
    // (CopiaDocumentosLiquidacao); a year without that step reads the annulments as stored.
    bool CopiaDocumentos = true;
    // As TOpcoesLQD's: the annulled settlement's number is the annulment's NUMSUBA, the element of a
    // carried-over commitment from CATEC_ANT alone, and a payroll annulment its payroll document alone.
    bool NumeroPeloNUMSUB = false;
    bool NaturezaSoCatecAnt = false;
    bool FolhaSemDocumentos = false;
    // The documents of an annulment of a settlement dated in an earlier exercise are records "13" (the
    // layout of the "12").
    bool AnterioresComo13 = false;
    // As TOpcoesLQD's: a fiscal document of type "09" is of type "4".
    bool DocumentoFiscal09ComoOutros = false;
    // The payroll document of an annulment of a carried-over commitment is dated on the annulment (else,
    // as for a commitment of the exercise, on the annulled settlement).
    bool FolhaDeRestoNaDataDaAnulacao = false;
    // A carried-over annulment is of TipoLiquidacao "2" only when the annulled settlement's year and the
    // commitment's ANO_RESTO are both known and differ, else "1" (else "2" whenever they are not the same,
    // an unknown one too).
    bool TipoRestoSoComAnosConhecidos = true;
    // An annulment is written also when its commitment's creditor is not registered (the records "10"
    // and "11" read nothing of the creditor); else such an annulment is left out.
    bool AnulacaoSemCredor = true;
    // As TOpcoesLQD's: the source code of record "11" as stored.
    bool FonteComoGravada = false;
};
void GeraMensalALQ(TDmArqsBase &g, const QString &mes, const TOpcoesALQ &opcoes);
// Copies the documents of each annulled settlement of the month onto its annulment when the annulment
// has none, all in one transaction; "" when done, else what failed (nothing is then kept).
QString CopiaDocumentosLiquidacao(TDmArqsBase &g, const QString &mes);
// Payment orders of the month; absent when the database lacks the table definitions they need.
void GeraMensalOPS(TDmArqsBase &g, const QString &mes);
// Annulments of payments; stores each annulment's number in SUBORD.ORDPGTCE with the complete file.
void GeraMensalAOP(TDmArqsBase &g, const QString &mes);
void GeraMensalRSP(TDmArqsBase &g, const QString &mes);
void GeraMensalCON(TDmArqsBase &g, const QString &mes);
void GeraMensalREC(TDmArqsBase &g, const QString &mes);
// What REC reads or says otherwise in an exercise; the defaults are those of 2026.
struct TOpcoesREC {
    // A deduction's revenue code (record "10") is its whole court code COD_TCE; the bank-account rows
    // keep carrying its first 12 characters, so a longer code finds no account and gets no "11"
    // (else the "10" takes the same 12 characters and finds its accounts).
    bool DeducaoPeloCodigoInteiro = false;
    // The unit check names the revenue entry alone ("... para o lançamento de Receita <NLANC>"), else
    // the line and the entry ("... para Ficha / Lançamento de Receita <FICHA> / <NLANC>").
    bool UnidadePeloLancamento = false;
    // REC and ARE: the bank accounts computed by the builders under these rules over the entry's detail
    // and its account (no fallback, no repair first); else the repaired court columns of the details.
    std::optional<TRegrasContasTCE> CodigosCalculados;
    // The name of a deduction is the court's name of its deduction code (SqlEspecificacaoDeducaoTabela);
    // else the name stored with the deduction.
    bool DeducoesPelaTabela = false;
    // REC: a deduction counts only when its own revenue code (RECORC_DEDUCOES.CODRE) is in the revenue
    // table; else every deduction of a revenue line counts.
    bool DeducaoComCodigoNaTabela = false;
    // The collection up to the month sums the reversals too (of a deduction, its entries of any sign);
    // else only the positive entries (of a deduction, the negative ones).
    bool AcumuladoDeTodoSinal = false;
    // ARE: the heading of an annulled deduction is the first that many characters of its court code
    // (0: the whole code).
    int RubricaDeducaoAnulada = 0;
    // ARE: the check digit of the source records "12" is of kind "N" (digits only, zero-padded), that of
    // the account records "11" stays "S".
    bool DvContaNumericoNasFontes = false;
    // With the computed codes: the account register of a detail is found by its account code; else by
    // the detail's key to it.
    bool ContaPeloCodigo = false;
    // The unit check (M.REC.0001) compares the units of the account and of the revenue line only when
    // both have one, for every line (extra-budgetary ones too); else a missing unit counts as a
    // different one, and extra-budgetary lines are not checked.
    bool UnidadeSoEntrePreenchidas = false;
    // Without UnidadeSoEntrePreenchidas: a line without extra-budgetary flag (EXTRA null) is checked as a
    // budget line; else it is left out of the check, as it is out of every record (a flag other than 'S'
    // is compared, a missing one is not).
    bool UnidadeDeLinhaSemMarca = true;
    // The description (ESPECIFICACAO) of a revenue line is the name (NOMRE) of its origin code, else of its own code;
    // else the first name (NOMREC) of the codes that share its first 11 characters.
    bool NomePelaOrigem = false;
    // REC: a revenue line's code and the code's origin are read whatever their type; the line is headed
    // by the origin as its code names it, registered or not (by its own code when it names none), as ARE
    // heads its reversals, and named by the origin (NOMRE), else by its own code. Else the codes are read
    // among those of type 'A' and a line whose origin is not among them is headed by its own code.
    bool OrigemDeTodoTipo = false;
    // The organ and unit of the bank-account rows ("11", "12") are the detail's court columns read as
    // whole numbers, so a detail stored "01" is found under the heading of organ 1; else their text as
    // stored (a text that is not a number stays as it is).
    bool ContaDoDetalheComoNumero = false;
    // ARE: an annulled revenue line is read under the origin of its own code of any type; else only a
    // code of type 'A' gives the line its heading and accounts (the sources take any type).
    bool AnuladasDeTodoTipo = true;
    // Only a deduction whose code begins "95" goes by its court code (RECORC_DEDUCOES); one of another
    // "9" code is headed like a revenue line, by its origin code (REC: the first 11 characters; ARE: as
    // RubricaDeducaoAnulada cuts it), with the signs turned. Else every "9" code goes by its court code.
    bool DeducoesForaDe95PelaOrigem = false;
    // REC: the forecast changes and the collections of a revenue line (of a deduction) are those of
    // every entity of the chosen entities' court organs on the same court unit and heading (court code),
    // the initial forecast the chosen entities' alone; the bank accounts and sources below take every
    // such entity's collections too. A heading only another entity has is not written. Otherwise the
    // chosen entities' alone.
    bool MovimentosDoOrgao = false;
    // With MovimentosDoOrgao: the bank accounts and sources take the chosen entities' collections alone.
    bool ContasSoDasEscolhidas = false;
    // ARE: an annulled line (a deduction's too) counts only when its revenue code is in the revenue
    // table; else one whose code the table lacks is headed by its missing origin (an empty heading).
    bool AnuladasSoComCodigoNaTabela = false;
    // REC: the bank accounts and sources of a deduction by its court code ("11", "12") take only the
    // collections of deduction lines whose own code (RECDIS.CODRE, of any type) is in the revenue table;
    // else every collection of a deduction line.
    bool DeducaoNasContasComCodigoNaTabela = false;
    // REC and ARE ("10"): the headings of each part in turn, the revenues, then the deductions headed by
    // their origin, then those by their court code, each part in the order of its codes (a revenue and a
    // deduction under one heading are two records); else every heading in the order of its codes, the
    // parts summed together.
    bool RubricasPorParte = false;
    // REC and ARE: the source code of record "12" is the detail's group, code and binding group as
    // stored; else the group read as a number and "00" in place of the code 869.
    bool FonteComoGravada = false;
    // REC (codes of type 'A'): a revenue line whose own code is none of them (a synthetic code, or one the
    // revenue table lacks) has no heading, and its collections are in no record; else it is written under
    // an empty heading.
    bool LinhaSemCodigoAnaliticoFora = false;
};
void GeraMensalREC(TDmArqsBase &g, const QString &mes, const TOpcoesREC &opcoes);
void GeraMensalARE(TDmArqsBase &g, const QString &mes);
void GeraMensalARE(TDmArqsBase &g, const QString &mes, const TOpcoesREC &opcoes);
// The name of a deduction (RECORC_DEDUCOES alias A) by the court's table of deduction codes, as a SQL
// expression whose texts are bound into `p`; a code the table lacks gives an empty text. The code is
// compared exactly as the table writes it (with its points): the same digits written otherwise are no
// code of the table.
QString SqlEspecificacaoDeducaoTabela(QVariantMap &p);
void GeraMensalEXT(TDmArqsBase &g, const QString &mes);
// EXT: each receipt or transfer payment is a "12" of its own; only the branches whose rule sums their
// sources by account and source (a payment order's payments) group them.
struct TOpcoesEXT {
    // EXT and AEX: the bank accounts computed by the builders under these rules (no fallback), the
    // subtype of a transfer between entities too; else the repaired court columns of the details.
    std::optional<TRegrasContasTCE> CodigosCalculados;
    // AEX: one record "10" per annulment movement, each but a retention's followed by one "11" and one
    // "12" of the same movement; its organ and unit are the entity's and the extra-budgetary sheet's, and
    // a receipt's detail is found by its account code. Else the movements of one entry and date are
    // summed, with their accounts and sources apart.
    bool AnulacoesPorMovimento = false;
    // EXT and AEX: a line is extra-budgetary by its EXTRA flag 'S' as stored (else in any letter case).
    bool ExtraComoGravado = false;
    // EXT and AEX: an expense line (the payments and the transfers paid) is extra-budgetary by its flag
    // in any letter case too; else only a revenue line's flag is read in any letter case, an expense
    // line's is 'S' as stored.
    bool ExtraDaDespesaEmQualquerCaixa = false;
    // EXT: a transfer received is on an extra-budgetary revenue line by its flag 'S' as stored, whatever
    // the rule of the other receipts; else by the receipts' rule.
    bool TransferenciaRecebidaComoGravada = false;
    // EXT: one statement whose rows give all three records of a movement: one row per receipt entry,
    // transfer entry and (summed) payment order, bank account and source; each row's "10", then, but for
    // a retention, its "11" and "12". Else the entries, their accounts and their sources each summed by
    // a statement of its own.
    bool ConsultaUnica = false;
    // EXT: a transfer between entities is of entry type "04" with the subtype and its split told by the
    // destination entity's type alone (2: 001/001, 4: 002/000, 12: 003/002, any other: "9" and the last
    // two digits of the entity's number / 000), whatever the sheet stores; else the sheet's stored
    // subtype and split first (SqlSubtipoTCE, SqlSeqTCE).
    bool SubtipoPeloTipoDestino = false;
    // EXT and AEX: the account register of a movement's detail is the one of the detail's account code
    // (DESCON.CONTA = DESCON_DETALHE.CONTA); else the one the detail's key names (FK_DESCON).
    bool RegistroPelaConta = false;
    // AEX: an annulled receipt also needs an account register of the entry's own account code (CONTA),
    // besides the one of the detail its key names; else the detail's register alone.
    bool RegistroDaContaDoLancamento = true;
    // EXT (three statements): the movements' statement groups by and gives the sheet's whole
    // description, which the record "10" writes as the account records have it (its line breaks out,
    // then its first 50 characters); else the statement cuts it to its first 50 characters.
    bool DescricaoInteiraNosMovimentos = false;
    // EXT and AEX: the source code of record "12" is the detail's group, code and binding group as
    // stored; else the group read as a number and "00" in place of the code 869.
    bool FonteComoGravada = false;
};
void GeraMensalEXT(TDmArqsBase &g, const QString &mes, const TOpcoesEXT &opcoes);
void GeraMensalAEX(TDmArqsBase &g, const QString &mes, const TOpcoesEXT &opcoes);
void GeraMensalAEX(TDmArqsBase &g, const QString &mes);
void GeraMensalCTB(TDmArqsBase &g, const QString &mes);
void GeraMensalTRB(TDmArqsBase &g, const QString &mes);
void GeraMensalTFR(TDmArqsBase &g, const QString &mes);
// Where a year's TRB and TFR differ from 2026's (the defaults).
struct TOpcoesTransferencias {
    // The sources are written with their group, code and binding group as stored; else the group read
    // as a number and "00" in place of the code 869.
    bool FonteComoGravada = false;
    // The court accounts computed in the queries as CTB's `CodigosCalculados` (no repair first); TRB then
    // also takes a transfer inside one register account between details of the same source and other
    // chart codes, and TFR one between details of equal source and chart code.
    std::optional<TRegrasContasTCE> CodigosCalculados;
    // TRB logs a transfer between sources of another group pair than FontesCompativeis allows
    // (M.TRB.0001) and one between different sources (M.TRB.0002).
    bool ConfereFontes = false;
    // TFR (computed codes): origin and destination accounts belong to the same executing unit (CODLOCC).
    bool MesmaUnidadeExecutora = false;
    // The transfers are told apart by their register accounts alone: TRB those between two of them
    // (CONTAORIGEM <> CONTADESTINO), TFR those inside one, whatever their court columns and sources.
    bool PelaContaDoRegistro = false;
    // TRB: every change of source group or code is logged as M.TRB.0001 (no pair is compatible), and
    // nothing else is checked.
    bool FontesSemPares = false;
    // TRB (computed codes): a transfer between accounts of different executing units (CODLOCC) is taken
    // too, whatever their court codes.
    bool OuUnidadesDiferentes = false;
    // TRB with ConfereFontes: also M.TRB.0002 for every pair of sources that differ in group, code or
    // binding group; else M.TRB.0001 alone.
    bool ConfereFonteInteira = true;
    // TFR logs a transfer to another source group and code that FontesCompativeis does not allow
    // (M.TFR.0001, naming the transfers).
    bool ConfereFontesTFR = false;
    // (Stored court columns.) A court column or source null on either side of a transfer neither
    // differs nor agrees: such a transfer is in TRB only when another column differs, and never in TFR.
    // Else a null differs from a value and two nulls agree.
    bool NulosNaoComparam = true;
    // (Computed codes.) The check digits as read: a missing one, read as "-1", is written "-"; else blank.
    bool DigitoComoLido = false;
    // (Computed codes.) A transfer finds its details by their account and sub-account codes
    // (CONTAORIGEM/CONTADORIGEM, CONTADESTINO/CONTADDESTINO) and their accounts by the account code, one
    // inside a single account being one of CONTAORIGEM = CONTADESTINO; else by the keys.
    bool PelosCodigos = false;
};
// The pairs of short sources ("1.00") that may be origin and destination of a transfer between
// accounts.
bool FontesCompativeis(const QString &origem, const QString &destino);
void GeraMensalTRB(TDmArqsBase &g, const QString &mes, const TOpcoesTransferencias &o);
void GeraMensalTFR(TDmArqsBase &g, const QString &mes, const TOpcoesTransferencias &o);
// Fleet files: the vehicles that used fuel or lubricant in the month with their consumption, and the
// fuel and lubricant stock; both end with the month's fuel commitments.
void GeraMensalCVC(TDmArqsBase &g, const QString &mes);
void GeraMensalECL(TDmArqsBase &g, const QString &mes);
// Where a year's ECL differs from 2026's (the defaults).
struct TOpcoesECL {
    // The stock is rebuilt month by month from January out of the purchasing module's stock balance
    // (BALANCETE_COMPRAS), each month's figures in whole numbers: the month's opening stock is the
    // previous month's computed closing stock, and December's closing stock is made equal to the
    // balance's year-end stock. The product kinds are those the balance knows over the whole year.
    // Else the month's figures come from the analytic balance (BALANCETE_COMPRAS_ANALITICO).
    bool EstoqueMesAMes = false;
    // The invalid cost centre rows name the centre (entity, code, description) in their solution.
    bool CentroNaSolucao = true;
    // EstoqueMesAMes: when no cost centre of the entities carries a plate (a blank unit), the stock is
    // still looked up, the blank unit standing for itself; else every quantity of the file is zero.
    bool EstoqueSemUnidade = false;
    // EstoqueMesAMes: every month from February opens with the previous month's computed closing stock
    // (a kind the month's balance lacks keeps it, without movement); else only the reported month does.
    bool EstoqueEncadeado = false;
    // EstoqueMesAMes without EstoqueEncadeado: a kind the reported month's balance lacks opens with the
    // previous month's computed closing stock too, its other figures zero (December books its closing
    // down to the balance's nothing); else it reads zeros.
    bool MesSemLinhaPeloAnterior = false;
    // The unit of the records is that of the first cost centre whose plate is not null, a blank plate
    // too; else the first whose plate is written.
    bool CentroDePlacaNaoNula = false;
};
void GeraMensalECL(TDmArqsBase &g, const QString &mes, const TOpcoesECL &o);
// Court type and subtype of a vehicle ("0301" when no row of the type table matches) as a SQL CASE over
// the asset account's title and the vehicle type's description (SQL expressions).
QString SqlTipoVeiculo(const QString &tituloConta, const QString &descricaoTipo);
// Court kind of a fuel or lubricant ("01".."05", NULL when none) as a SQL CASE over the CADEST alias.
QString SqlTipoCombustivel(const QString &produto);
// Court situation of a vehicle ("01" own, "02" rented, "03" lent) from its bond text.
QString SituacaoVeiculo(const QString &vinculo);
// The odometer fields of a vehicle record: the readings rounded to whole numbers and cut to their
// first six digits (the flags say which did not fit); when the odometer turned, the initial reading is
// written as 0 and again, uncut, as the reading before the turn.
struct TLeiturasHodometro {
    QString Inicial, Final, AntesDaVirada;
    bool Virou = false, InicialExcede = false, FinalExcede = false;
};
TLeiturasHodometro LeiturasHodometro(double inicial, double final_, const QString &viroukm);
void GeraMensalDFR(TDmArqsBase &g, const QString &mes);
// Where a year's DFR differs from 2026's (the defaults).
struct TOpcoesDFR {
    // A group moving again while the court has not confirmed it (ENVIADO_TCE not 'S') is reported again.
    bool ReenviaNaoConfirmado = true;
    // ... a blank flag counting as not confirmed, as 'N' and null do.
    bool NaoConfirmadoEmBranco = false;
    // The groups first used by a commitment of the month are reported too.
    bool ComEmpenhos = true;
    // An earlier bank movement of the group counts only on an account of the same entity ...
    bool AnteriorSoDaEntidade = false;
    // ... and only when its debit plus credit is not zero (a side left empty counting as zero).
    bool AnteriorSoComValor = false;
    // ... and only on the same account detail: a group is reported for each detail of it that moves
    // for the first time in the exercise.
    bool AnteriorSoDoDetalhe = false;
    // The bank side joins the group to its details by the group's code, the details to their movements
    // by the account and sub-account codes and to their account by the account code (else by the keys).
    bool PelosCodigos = false;
    // An earlier bank movement of the group counts only from the first day of the exercise; else any
    // movement dated before the month does, whatever its year.
    bool AnteriorSoDoExercicio = true;
    // A bank movement is of the month, or of an earlier one, by the month of its date alone (the database
    // holds one exercise); else by its date within the exercise as above.
    bool MovimentoPeloMes = false;
};
void GeraMensalDFR(TDmArqsBase &g, const QString &mes, const TOpcoesDFR &o);
void GeraMensalDIC(TDmArqsBase &g, const QString &mes);
// Where a year's DIC differs from 2026's (the defaults).
struct TOpcoesDIC {
    // the movement kinds (TIPO_LAN) summed as the month's update
    QList<int> TiposAtualizacao = {2, 5, 8, 11, 12};
    // The debts of the module's own register (ZUVGO_DIC), every one every month, with their movements by
    // month of reference (ZUVGO_DIC_DETALHE: '01' amortization, '02' cancellation, '03' assumption, '04'
    // updating) over the registered opening balance; else the debt register DIVIDA and its instalments.
    bool RegistroDoModulo = false;
};
void GeraMensalDIC(TDmArqsBase &g, const QString &mes, const TOpcoesDIC &o);
// Court kind of a consolidated debt ("01".."10", "" when none) from its origin, nature, group and type
// (null counts as none of the listed values).
QString TipoLancamentoDivida(const QVariant &origem, const QVariant &natureza, const QVariant &grupo,
                             const QVariant &tipo);
void GeraMensalDCL(TDmArqsBase &g, const QString &mes);
// The actuarial projection, written whole whenever the client record's main entity is of type 08.
void GeraMensalPAR(TDmArqsBase &g, const QString &mes);
void GeraMensalAAL(TDmArqsBase &g, const QString &mes);
// Where a year's AAL differs from the trailer alone (the defaults).
struct TOpcoesAAL {
    // The client records of the exercise '-1' are asked for, each one giving a record "10" of empty
    // values (four codes, two dates, the text).
    bool ClienteDoExercicioMenosUm = false;
};
void GeraMensalAAL(TDmArqsBase &g, const QString &mes, const TOpcoesAAL &o);
// A monthly file of one record "10" of empty values (the kinds and widths of `campos`, then the line
// number) per client record of the exercise '-1', and the trailer (filler `filler`).
void GeraMensalDoExercicioMenosUm(TDmArqsBase &g, const QString &codigo, const QString &mes,
                                  std::initializer_list<std::pair<const char *, int>> campos, int filler);
// A monthly file that holds its trailer alone (filler `filler`): CON, AAL and the procurement files.
void GeraMensalSoTrailer(TDmArqsBase &g, const QString &codigo, const QString &mes, int filler);

// ---- court bank accounts
// Fills the court columns of the bank-account details of the whole database (every entity's, not only
// the run's) from the account register and the chart of accounts, in one transaction, once a detail lacks
// its court account number: every detail is typed and given the fixed codes of its type again, and its
// columns still empty are completed.
// False when a step failed: nothing is kept, the user has been warned and `erro` (when given) holds the
// database's reason.
bool AtualizaContasBancariasTCE(TDmArqsBase &g, QString *erro = nullptr);
// A bank-related writer's first step, right after opening its file: the repair; when it fails, an
// error row for the file and the file closed with its trailer alone (filler `filler`); false then.
// Every writer that reads the details' stored court columns (the bank files, the revenue and the
// extra-budget files) takes this step, so the files of one run agree on each account.
bool ContasBancariasProntas(TDmArqsBase &g, int filler);
// The repair rules of the generator `g` (those of 2026 for a generator without the shared writers).
struct TRegrasReparoContas;
const TRegrasReparoContas &RegrasReparoContas(const TDmArqsBase &g);
// Court account type ("01".."05") of a detail's chart-of-accounts code, as a SQL CASE over `balco`.
QString SqlTipoContaTCE(const QString &balco);
// The prefixes of that CASE that an exercise may read longer: the linked-deposit accounts typed "02" and
// the investment accounts typed "02" (the defaults are the repair's own).
struct TOpcoesTipoContaTCE {
    QString PrefixoVinculada = QStringLiteral("11441990");
    QString PrefixoAplicacao = QStringLiteral("111115");
};
// The same with the prefixes of `o`; " AS <apelido> " ends it when `apelido` is not blank.
QString SqlTipoContaTCE(const QString &balco, const TOpcoesTipoContaTCE &o,
                        const QString &apelido = QString());
// The prefixes that the journal's bank columns read (114419901 and 1111150).
TOpcoesTipoContaTCE TipoContaTCEPrefixosLongos();
// The court's bank, agency, account number and check digit of a bank account (DESCON alias `conta`) as
// SQL CASEs over the court ledger account of its detail (DESCON_DETALHE alias `detalhe`): fixed codes
// for cash (1111101...) and the two lists of accounts without a real bank account, the court detail
// (else the ledger account) as the number of every other account of the 114 group, the register column
// otherwise, wrapped as COALESCE(column, `padrao`) when `padrao` is not blank; " AS <apelido> " ends the
// expression when `apelido` is not blank.
QString SqlBancoTCE(const QString &conta, const QString &detalhe, const QString &apelido,
                    const QString &padrao);
QString SqlAgenciaTCE(const QString &conta, const QString &detalhe, const QString &apelido,
                      const QString &padrao);
QString SqlContaTCE(const QString &conta, const QString &detalhe, const QString &apelido,
                    const QString &padrao);
QString SqlDvContaTCE(const QString &conta, const QString &detalhe, const QString &apelido,
                      const QString &padrao);
// Court subtype and subtype split of an extra-budgetary sheet (alias `extra`) for a transfer to the
// entity of the TABEMPRESA alias `empresa` whose number is in `campoEntidade`; " AS <apelido> " ends
// the expression when `apelido` is not blank.
QString SqlSubtipoTCE(const QString &TabelaEmpresa, const QString &TabelaExtra, const QString &CampoEntidade,
                      const QString &Apelido);
QString SqlSeqTCE(const QString &TabelaEmpresa, const QString &TabelaExtra, const QString &Apelido);
// The builders above under the rules `r` (TRegrasContasTCE).
QString SqlBancoTCE(const QString &conta, const QString &detalhe, const QString &apelido, const QString &padrao,
                    const TRegrasContasTCE &r);
QString SqlAgenciaTCE(const QString &conta, const QString &detalhe, const QString &apelido,
                      const QString &padrao, const TRegrasContasTCE &r);
QString SqlContaTCE(const QString &conta, const QString &detalhe, const QString &apelido, const QString &padrao,
                    const TRegrasContasTCE &r);
QString SqlDvContaTCE(const QString &conta, const QString &detalhe, const QString &apelido,
                      const QString &padrao, const TRegrasContasTCE &r);
// The type over the detail alias `detalhe`'s chart code.
QString SqlTipoContaTCE(const QString &detalhe, const QString &apelido, const TRegrasContasTCE &r);
QString SqlSubtipoTCE(const QString &TabelaEmpresa, const QString &TabelaExtra, const QString &CampoEntidade,
                      const QString &Apelido, const TRegrasContasTCE &r);
// The five bank columns BANCO, AGENCIA, CONTA, DVCONTA and TIPOCONTA under these rules, no fallback.
QString SqlColunasContaTCE(const QString &conta, const QString &detalhe, const TRegrasContasTCE &r);

// The sequence field of the current record (N 6).
QString CampoSequencia(TDmArqsBase &g);
// A value field (V 13, or `tamanho`) of the current row, rounded to two decimals first.
QString CampoValor(TDmArqsBase &g, TClientDataSet *d, const char *campo, int tamanho = 13);
// The same of a field found beforehand, `nome` naming it in an overflow report.
QString CampoValor(TDmArqsBase &g, const TField &campo, const char *nome, int tamanho);
// The six-digit source code of the current row's FONGRUPO, FONCODIGO and VINGRUPO; `comoGravada`: the
// three columns as stored, joined (the group not read as a number, the code 869 kept).
QString FonteDaLinha(TClientDataSet *d, bool comoGravada = false);

// Name of a monthly file: code + MM + the exercise's last two digits + ".txt" ("EMP0326.txt").
QString NomeArquivoMensal(const TDmArqsBase &g, const QString &codigo, const QString &mes);

// The month's first and last day of the run's exercise.
QDate PrimeiroDia(const TDmArqsBase &g, const QString &mes);
QDate UltimoDia(const TDmArqsBase &g, const QString &mes);
// The same as the records write them, DDMMYYYY ("01032026", "31032026").
QString TextoPrimeiroDia(const TDmArqsBase &g, const QString &mes);
QString TextoUltimoDia(const TDmArqsBase &g, const QString &mes);

// The order of two texts of the database's character set as the engine sorts them and takes the least
// (its default collation): trailing blanks left out, byte by byte in Windows-1252, a text before the
// longer ones it begins; texts that differ only in trailing blanks are equal. -1, 0 or 1.
int ComparaComoOBanco(const QString &a, const QString &b);

// Bound parameters of a monthly query: the entity list (returned, for an IN (...)), MES (the month as an
// integer), ANO (the exercise), INI and FIM (the month's first and last day).
QString ParametrosMensal(const TDmArqsBase &g, const QString &mes, QVariantMap &params);

// A link group (VINGRUPO, a text column) as the whole number it holds, as a SQL expression: 0 when it is
// null, blank or holds anything but digits (blanks around them aside), so that comparing it with a
// number never fails on a stored text that is no number.
QString SqlGrupoVinculoNumero(const QString &coluna);

// Court type of a budget alteration ("1".."18", "" when none applies) from its line's dotation and credit
// kind (CREDITO; empty counts as ordinary), its value, kind IE and the decree's TIPOMOV; `alteradaAntes`:
// a special-credit line already altered in an earlier month.
QString TipoAlteracaoOrcamentaria(const Currency &dotac, const QString &credito, const Currency &valor,
                                  int ie, const QString &tipoMov, bool alteradaAntes);

// ---- commitments: the codes derived from a commitment's procurement data
// Procurement modality: "15" for an advance (TPEM 'AD'), "00" for "OUTRO", then by the modality text
// (DESCMODLEI, else the commitment's LICIT) and the work flag; "" when nothing matches.
QString ModalidadeLicitacao(const QString &tpem, const QString &licit, const QString &descModLei,
                            const QString &obra);
// Legal-basis code: TIPO_FUNDMT for a dispensation or non-competitive modality, else the code of the
// procurement's article and inciso, else "0". By default the longest listed numeral that follows
// "inciso " anywhere in the text; with `numeralInteiro` the first listed numeral (in the list's order)
// that the text names whole after "inciso " (an unlisted one alone gives "0"), and a non-competitive procurement is told by the text's end ("inciso I",
// "inciso II"), then by "inciso III" or "caput" anywhere in it; with `inexigivelPeloNumeral` too, a
// non-competitive procurement is told by the whole numeral after "inciso " as well (I, II, III), else by
// "caput".
QString CodigoFundamentoLegal(const QString &tipoFundmt, const QString &descModLei,
                              const QString &artigoInciso, bool numeralInteiro = false,
                              bool inexigivelPeloNumeral = false);
// Legal text of a direct-procurement legal-basis code, matched as the exact text ("" when none).
QString TextoFundamentoLegal(const QString &Codigo);

// Fields 2 to 9 of the commitment records (EMP, ANL, EOC): program, entity, unit, function,
// subfunction, project or activity, element (8 digits) and commitment number, from the row's columns.
QString Classificacao(TDmArqsBase &g, TClientDataSet *q);

// Creditor type "3" (foreign), "2" (CODTIP '01'), "1" (CODTIP '02'), "" otherwise.
QString TipoCredor(const QString &estrangeiro, const QString &codtip);

// The person responsible of each entity of the list (keyed by EMPRESA as text: CPF, NAME) whose mandate
// reaches into the month, for the flag column `flag` (RESP_EMP, RESP_LIQ, ...; a fixed name, never
// outside input); the first by code when several do. `params` as ParametrosMensal fills them.
// `qualquerCaixa`: the flag 'S' in any letter case (else as stored).
QHash<QString, std::pair<QString, QString>>
ResponsaveisDoMes(TDmArqsBase &g, const QString &flag, const QString &entidades, const QVariantMap &params,
                  bool qualquerCaixa = false);

// Sets the audit-log and journal-lock session contexts for a write-back into the accounting database
// (SESSION_LOG 'N', TRAVADIARIO 'S') and puts back, when it ends, the values they had before. When a
// setting fails the construction throws, with both put back already.
class TContextoGravacao {
public:
    explicit TContextoGravacao(TFDConnection &c);
    ~TContextoGravacao();
    TContextoGravacao(const TContextoGravacao &) = delete;
    TContextoGravacao &operator=(const TContextoGravacao &) = delete;

private:
    void Define(const QString &nome, const QVariant &valor);
    void Devolve() noexcept;
    TFDConnection &m_c;
    QVariant m_log, m_trava;
};

// Runs `sql` in a query object with those of `params` that it names bound (closed first).
void AbreConsultaFS(IFSQuery &q, const QString &sql, const QVariantMap &params);

// ---- what a year changes in a monthly writer (the defaults are this exercise's rules)
// RSP: `NumeracaoContinua` numbers the cancellations of one date across the whole file instead of
// starting again for each carried-over commitment; `UnidadePelosUltimosDigitos` writes the last two
// digits of a unit code that has more (instead of its first two) in the allocation of origin.
struct TOpcoesRSP {
    bool NumeracaoContinua = false;
    bool UnidadePelosUltimosDigitos = false;
    // The nature pieces of the allocation of origin from CATEC_ANT alone (else CATEC_ANT2 first).
    bool NaturezaSoCatecAnt = false;
    // The initial value is the sum of the initial values of the commitment's rows (null as 0), the rows
    // grouped by organ, allocation, number, date and creditor alone, in that order (else the initial
    // value of one of its rows that has one).
    bool OriginalSomado = false;
    // The carried-over commitments are told apart by their previous-year key (PKEMPR) too, and not by
    // creditor, unit or classification; the initial value is that of the first row of the same key
    // that has one, else of the first row of the same number in an allocation of the same entity; the
    // month's payments and cancellations of a record are those of its own key's rows.
    // Else the rows of one number, creditor, unit and classification are one commitment, whose initial
    // value is that of its first row with one.
    bool PelaChaveAnterior = false;
    // One record per carried-over commitment of origin (PKEMPR) with its organ, allocation, number,
    // date and creditor name; its initial value that of any row of the origin, else of one of the
    // record's own rows. Without it the rows are grouped by their creditor and old codes, and the
    // initial value is that of a row with the same number, creditor and old codes.
    bool AgrupaPelaOrigem = false;
    // The month's payments count only for commitments whose old unit is registered (else a commitment
    // without old unit pays under unit 00).
    bool PagosSoComUnidadeAnterior = false;
    // With `AgrupaPelaOrigem`: the initial value only from a row of the commitment of origin, else 0;
    // a record without an origin key (PKEMPR) does not fall back on its own rows.
    bool OriginalSoDaOrigem = false;
};
void GeraMensalRSP(TDmArqsBase &g, const QString &mes, const TOpcoesRSP &opcoes);
// CVC: the vehicle type and subtype come from the first row of the table whose pattern matches.
struct TOpcoesCVC {
    // rows of the table (by their pattern) tried just before another row (by its pattern) instead of in
    // their own place
    QHash<QString, QString> TestadaAntesDe;
    // How the odometer-overflow rows spell the mileage ("Estouro de Quilometragem").
    QString NomeQuilometragem = QStringLiteral("Quilometragem");
    // The readings are the highest of the previous month (the initial, none in January) and of the month
    // (the final), each else the vehicle's register; without it, the latest reading before the month and
    // in it.
    bool LeituraMaisAlta = false;
    // The odometer-turn fields are the constant 0 (no turn is read); the initial reading is then
    // checked and cut as the final one is.
    bool SemViradaHodometro = false;
    // The initial reading is the latest of the previous month (not of any month before), else the
    // vehicle's register; the final the latest of the month. Latest: by requisition date, then the
    // higher reading.
    bool LeituraMaisRecenteDoMesAnterior = false;
    // rows of the table (by their pattern) that the exercise's table does not have
    QStringList TiposAusentes;
};
void GeraMensalCVC(TDmArqsBase &g, const QString &mes, const TOpcoesCVC &opcoes);
QString SqlTipoVeiculo(const QString &tituloConta, const QString &descricaoTipo, const TOpcoesCVC &opcoes);
// CTB: `SoContasAbertasAteOMes` leaves out the register accounts opened after the month's last day;
// `IgnoraMovimentoVazioDoSaldo` leaves out of the sources' figures the empty movements beside the
// balance carried over; `InconsistenciaSoComValores` reports an account without sources only when one
// of its figures is not zero; `ContasAparadas` trims the court columns of the accounts (records "10"),
// so an account whose stored column ends in a blank is looked up among its sources without it.
struct TOpcoesCTB {
    // (Computed codes.) The details find their accounts by the account code and their movements by the
    // account and sub-account codes (CONTA, CONTAD); else by the keys.
    bool PelosCodigos = false;
    bool SoContasAbertasAteOMes = true;
    bool IgnoraMovimentoVazioDoSaldo = true;
    bool InconsistenciaSoComValores = true;
    bool ContasAparadas = true;
    // A transfer between two details of one court account and source stays out of the sources' figures
    // only while both details are open at the month's last day (else whatever their closing dates).
    bool InternaSoEntreAbertos = true;
    // January's opening balance of an account (and of an account and source) is the registered opening
    // balance of every detail of that court account (of which entities: InicialDeQualquerEntidade); else
    // the opening balances of the open details with movement whose figures the account sums.
    bool InicialDoCadastroPorConta = true;
    // The source code of records "11" and "91" is the detail's group, code and binding group as stored;
    // else the group read as a number and "00" in place of the code 869.
    bool FonteComoGravada = false;
    // An account without source rows is logged as "erro no ctb - reg 11" with the account named;
    // else as the inconsistent court columns of its details (M.CTB.00XX).
    bool SemFontesComoReg11 = false;
    // The court account of each detail is computed in the queries by the builders under these rules
    // (organ and unit from the register account's entity and unit, CODLOCC, 0 when none; a null agency
    // or account as 0, a null check digit as "-1"), with no repair of the stored court columns first;
    // the balances of "90"/"91" are classed by the chart code (cash 1111101, investments 114 and
    // 1111150, bank the rest). Else the stored court columns, repaired first.
    std::optional<TRegrasContasTCE> CodigosCalculados;
    // The accounts of "10" are the register accounts open after the month's last day, the sources of
    // "11" take every detail whatever its closing date; else the details open on the last day.
    bool EncerramentoPelaConta = false;
    // A transfer between two details of one court account and source stays out of the sources' figures
    // (see InternaSoEntreAbertos); else every movement counts.
    bool ExcluiTransferenciasInternas = true;
    // "10" and "11" list every detail, one without entries up to the month with zero figures, but for
    // "11" (and "91") a detail of binding group 500 or more that has no entry of a non-zero amount up to
    // the month; else only the details with entries up to the month.
    bool ContasSemMovimento = false;
    // "10" tells a discount by its document read in capitals ("desconto" too); "11", "90" and "91" as
    // written.
    bool DescontoEmMaiusculasNasContas = false;
    // "11" tells a discount by its document read in capitals too.
    bool DescontoEmMaiusculasNasFontes = false;
    // "10" and "11" tell a revenue deduction by its name read in capitals ("receita desc..." too); else
    // by the name as written. "90" and "91" read it in capitals in every year.
    bool DeducaoEmMaiusculasNasContas = false;
    // January's registered opening balance of a court account (and source) is that of every detail of
    // that court account, of any entity (InicialDoCadastroPorConta): the court account is what the court
    // receives, whichever entity holds its details. Else of the run's entities alone. (Computed codes:
    // the details of any entity whose codes are the same, those of accounts open after the month with
    // InicialSoDasContasAbertas.)
    bool InicialDeQualquerEntidade = true;
    // "90"/"91" list the bodies and units (and sources) of the run's details, each balance summed over
    // every detail of that body and unit (and source), of any entity and register account; else over the
    // run's details alone. (Not with CodigosCalculados.)
    bool SaldosDeQualquerEntidade = true;
    // An account without source rows is written without its "11" and nothing is logged (else see
    // SemFontesComoReg11 and InconsistenciaSoComValores).
    bool SemFontesSemAviso = false;
    // (Computed codes.) The figures of a court account (and source) of "10" and "11", and the balances of
    // a body and unit (and source) of "90" and "91", sum the details of every entity whose codes are the
    // same; the rows themselves are still those of the run's entities. Else the run's details alone.
    bool MovimentosDeQualquerEntidade = false;
    // (Computed codes.) January's registered opening balance of a court account of "10" is that of the
    // details of the accounts open after the month's last day (the sources of "11" keep every detail's).
    bool InicialSoDasContasAbertas = false;
};
void GeraMensalCTB(TDmArqsBase &g, const QString &mes, const TOpcoesCTB &opcoes);
// EMP and ANL: `ModalidadeAdiantamento` gives an advance (TPEM 'AD') the modality "15" of its own (else it
// takes its modality from its procurement texts as any commitment); `AdiantamentoNosContratos` links
// advances to their contracts too; `FundamentosLeiNova` knows the legal-basis texts of the newer
// procurement law (codes 300 on).
struct TOpcoesEmpenhos {
    bool ModalidadeAdiantamento = true;
    // The procurement's inciso read by its whole numeral (see CodigoFundamentoLegal).
    bool IncisoPeloNumeralInteiro = false;
    // With it, a non-competitive procurement's inciso read by its whole numeral as well.
    bool InexigibilidadePeloNumeralInteiro = false;
    bool AdiantamentoNosContratos = false;
    bool FundamentosLeiNova = true;
    // EMP asks for the table definitions of script 18648 on (VERSAO) and writes no file without them;
    // an exercise whose commitments read no later column writes it whatever VERSAO holds.
    bool ExigeVersaoTabelas = true;
    // EMP has no payroll send id and no contract id: the responsible person's name takes 50 positions
    // (no idFolha after it), the contract record "13" carries no IDCOLARE and neither id is checked;
    // a contract without a unit is logged as M.EMP.0007.
    bool SemFolhaNemColare = false;
    // EMP and ANL link a commitment only to its own registered contract, whatever the contract's legal
    // basis, with the contract's own unit and year (none for a contracted element without a contract,
    // no fallback to the commitment's unit); an annulment's own contract is the annulment row's.
    bool SoContratoDoEmpenho = false;
    // EMP reads the modality, the direct-procurement tests and the commitment's own legal basis from
    // the commitment's LICIT, and the legal basis derived from the procurement from that procurement's
    // LICIT (else both from the description of the procurement's modality).
    bool ModalidadeDoEmpenho = false;
    // EMP: the auction and trading-session modalities read only from the words as written, with or
    // without their tilde ("LEILÃO"/"LEILAO", "PREGÃO"/"PREGAO"); else any one character before the "O".
    bool LeilaoPregaoPorExtenso = false;
    // EMP logs a dispensation or non-competitive procurement without legal basis (M.EMP.0003).
    bool ExigeFundamentoLegal = false;
    // EMP takes the commitment's own legal basis (TIPO_FUNDMT) only when it is filled: an empty or blank
    // one counts as missing, and the code comes from the procurement's inciso (else any that is not null).
    bool FundamentoDoEmpenhoSoPreenchido = false;
    // (Without `SoContratoDoEmpenho`) EMP and ANL link a commitment only to its own registered contract
    // whose legal basis is stored and applies, with the contract's own unit and year; ANL takes the
    // annulment row's own contract (else the annulled commitment's, else the annulment's).
    bool ContratoComFundamento = false;
    // EMP writes every commitment in form A with its own procurement data, and neither the contract
    // records "13" nor the checks of a work's or a contract's unit (M.EMP.0006, M.EMP.0007).
    bool SemRegistroContrato = false;
    // The legal-basis texts of the one-digit codes are found only by their two-digit form ("07", not
    // "7").
    bool FundamentoSoComZero = false;
    // Form A's contract sequence (field 17 of record "10") is the linked contract's SEQTCE, 0 without a
    // contract or a sequence; else always 0.
    bool SequenciaDoContrato = false;
    // EMP: a payroll commitment's send id is, with the payroll integration, what its look-up finds
    // alone, and without it the commitment's own FOLHA_CTRL_ID; else the look-up's, and when that is
    // empty the commitment's CODTCE_TASMOR.
    bool IdFolhaDoCadastro = false;
    // EMP: a contract link's Colare id is the contract's SEQTCE, else the commitment's COD_TCE (never its
    // purchase order's); and M.EMP00007 asks for it on every contracted element (43, 45 and 36.66 too).
    // Otherwise the order's COD_TCE is the last fallback and 43, 45 and 36.66 need no id.
    bool ColareSemPedidoEmTodoContratado = false;
    // M.EMP.0007 names the contract by the number its record "13" writes (CONTRATONUM, else the first
    // four characters of its code); else by its code.
    bool AvisoPeloNumeroDoContrato = false;
    // EMP and ANL: the source code of record "11" is the group, code and binding group as stored; else
    // the group read as a number and "00" in place of the code 869.
    bool FonteComoGravada = false;
};
void GeraMensalEMP(TDmArqsBase &g, const QString &mes, const TVerificaGrupoVinculo &verificaGrupoVinculo,
                   const TOpcoesEmpenhos &opcoes);
void GeraMensalANL(TDmArqsBase &g, const QString &mes, const TOpcoesEmpenhos &opcoes);
QString ModalidadeLicitacao(const QString &tpem, const QString &licit, const QString &descModLei,
                            const QString &obra, bool modalidadeAdiantamento);
// `leilaoPregaoPorExtenso`: an auction ("09") and a trading session ("13") only by the words "LEILÃO" or
// "LEILAO" and "PREGÃO" or "PREGAO"; else by "LEIL" and "PREG" with any one character before the "O".
QString ModalidadeLicitacao(const QString &tpem, const QString &licit, const QString &descModLei,
                            const QString &obra, bool modalidadeAdiantamento, bool leilaoPregaoPorExtenso);
QString TextoFundamentoLegal(const QString &Codigo, bool leiNova);
// `codigoCurto`: a one-digit code ("7") finds the text of its two-digit form too.
QString TextoFundamentoLegal(const QString &Codigo, bool leiNova, bool codigoCurto);
// The registry-data validator of the generator `g`, asked for on the first binding group it checks.
class TDmArqsEscritores;
TVerificaGrupoVinculo VerificadorGrupoVinculo(TDmArqsEscritores &g);
// AOC: `RemanejamentoR` makes a reallocation (kind 9) under a decree of movement 'R' a type "15" when it
// adds and a possible source inclusion; without it the decree's movement 'R' counts as no movement.
struct TOpcoesAOC {
    bool RemanejamentoR = true;
    // A reallocation (kind 9) under a decree of movement 'T' (a transposition) is a type "15" when it adds
    // and "09" when it takes away; else the decree's movement 'T' counts as no movement, the reallocation
    // typed by its sign alone ("13", "14").
    bool TransposicaoPeloMovimento = true;
    // "92": the reallocation laws are the authorising laws marked LEI_REMANEJAMENTO 'S' (any case) and
    // those of `RemanejamentoAdicionais` (number and date); each is reported in every month that has a
    // kind-9 alteration under any decree, unless a decree of the law itself had one in an earlier month.
    // Else: every authorising law whose own decrees have a kind-9 alteration in the month.
    bool RemanejamentoPelaMarca = false;
    // ... the mark 'S' as stored (a law marked 's' is none); else in any letter case
    bool MarcaDeRemanejamentoComoGravada = false;
    // the additional reallocation laws of `RemanejamentoPelaMarca`, also when not marked
    // (the law of reallocations of 2020 that the city halls used without marking it)
    QList<std::pair<QString, QDate>> RemanejamentoAdicionais = {{QStringLiteral("172"), QDate(2020, 4, 15)}};
    // "90": one record per authorising row of the law, with that row's date (AUTORCAM.DTLEI); else one
    // per date the law carries on its decrees within the exercise.
    bool SuplementarPelaAutorizacao = true;
    // With `SuplementarPelaAutorizacao`: only the authorising rows dated in the exercise (else whatever
    // their year).
    bool AutorizacaoDoExercicio = true;
    // the entry kinds (IE) that make a month of reallocations, and an earlier one, for "92"
    QList<int> IERemanejamento = {9};
    // With `RemanejamentoPelaMarca`: a month of reallocations is one with an entry of those kinds under
    // any decree, registered or not, on any line; else only among the entries the laws and decrees are
    // told by (see AlteracoesDeCadaRegistro).
    bool MesDeRemanejamentoPorQualquerLancamento = false;
    // "93": a multi-year-plan law that is also the budget law (PARAMORC) is left out.
    bool PpaSemLeiOrcamento = true;
    // The laws and decrees (records 90 to 94) are written without their ".DOC" companion files.
    bool SemArquivosDoc = false;
    // After the ordinary, special and extraordinary kinds: an entry of kind 8 or 9 is a type "13" when it
    // adds and "14" when it takes away, whatever its decree's movement; any other kind (7 too) has none.
    bool TiposTransposicao1314 = false;
    // The element of a line's records is its category, group and modality with "00" (not its element).
    bool ElementoZerado = false;
    // A line is budgetary by its EXTRA flag 'N' as stored (else in any letter case).
    bool ExtraComoGravado = false;
    // The lines of "10" and their balances take the flag 'N' in any letter case, while the alterations
    // of "11" and "12" (and their new sources) and the credit kind of "94" take only the lines flagged
    // 'N' as stored.
    bool AlteracoesDeExtraComoGravado = false;
    // The balances of an entry's records "11" and "12" count the entries numbered before it (up to it)
    // of every month; else only those of its own month.
    bool SaldosDeTodosOsMeses = false;
    // The law number of records "90" to "93" is the law's number alone (the decree's of "94" keeps its
    // year's two digits); else the number and its year's two digits in every record.
    bool LeiSemAno = false;
    // The laws of "90", "91" and "92" are reported in every month that has their alterations; else
    // only in the first such month.
    bool LeisEmCadaMes = false;
    // Each record is told by its own alterations: the lines of "10" and their balances by every
    // alteration of a budgetary line, its decree registered or not; "11" and "12" by those whose decree
    // is registered; the laws and decrees ("90" to "94") by every alteration of their decrees, on any
    // line. Else all of them by the alterations of budgetary lines with a registered decree.
    bool AlteracoesDeCadaRegistro = true;
    // With `AlteracoesDeCadaRegistro`: an alteration whose decree has no row (or that names none) has its
    // records "11" and "12" too; else it counts in the balances alone.
    bool RegistrosSemDecreto = false;
    // With `AlteracoesDeCadaRegistro`: the laws and decrees are told only by the alterations of their
    // decrees whose line has a row (their existence, the months, the decrees' values); else also by those
    // of a line the register lacks.
    bool AtosSoDeLinhasRegistradas = false;
    // The credit kind of "94" is told by the decree's alterations of kind 1 to 4 of any month; else by
    // those of the month.
    bool TipoDeCreditoDoDecreto = true;
    // "90" and "94" take a line of no dotation for an ordinary one only when its credit kind is "OR"
    // (the type of an alteration still takes one without a credit kind for ordinary); else also one
    // without a credit kind.
    bool SemCreditoSoNoTipo = true;
    // The type of an alteration takes a line of no dotation for an ordinary one also when it has no
    // credit kind; else only when its credit kind is "OR" (one without a kind has no type of its own).
    bool TipoSemCreditoOrdinario = true;
    // ... a blank credit kind being none, as a null one is; else a blank kind is a kind of its own
    // (neither ordinary, special nor extraordinary)
    bool TipoBrancoSemCredito = false;
    // The laws of "90" and "91" are reported in every month that has their alterations (those of "92"
    // still only in their first month); `LeisEmCadaMes` takes every law every month.
    bool LeisDeCreditoEmCadaMes = false;
    // A new source ("16") is brought in by an alteration of any kind, whether or not its element has
    // another source; else only by one of a kind below 8 in an element with another source.
    bool NovaFonteDeQualquerAlteracao = false;
    // The credit kind of "94" reads the lines' credit kinds "OR", "ES" and "EX" as stored, letter case
    // included; else in any letter case.
    bool TipoDeCreditoComoGravado = false;
    // The supplementary and special credits' laws ("90", "91") read the lines' credit kinds "OR" and "ES"
    // as stored, letter case included; else in any letter case.
    bool LeisDeCreditoComoGravadas = false;
    // The lines' credit kinds ("OR", "ES", "EX") compared as stored, letter case included, in every
    // record: the alterations' types, the new sources and the laws and decrees.
    bool CreditoComoGravado = false;
    // The laws and decrees ("90" to "94") read their lines' credit kinds and budgetary flag as stored,
    // letter case included (the alterations' records read them in any letter case).
    bool AtosComoGravados = false;
    // The balances of "11" and "12" and the new-source test take the lines of the same category, group
    // and modality (whatever their element); else those of the same element.
    bool SaldosPelaModalidade = false;
    // "93": a plan law's decree (PPA_CADASTRO.DECRETO) is the decree's key (CADDECRETO.DECRETO); else its
    // number (DECRETONUM).
    bool PpaPelaChaveDoDecreto = false;
    // The new-source test ("16") leaves out the lines of credit kind "ES" or "EX" as stored, letter case
    // included (a line of kind "es" can bring a new source); else in any letter case.
    bool NovaFonteComCreditoComoGravado = false;
    // "90": one record per law, date and authorised value, so two authorising rows of one law and date
    // with different shares of the budget give two records; else one per law and date.
    bool SuplementarPorValor = false;
    // "92": one record per reallocation law, date and authorised value (two authorising rows of one law
    // and date with different shares of the budget give two records); else one per law and date.
    bool RemanejamentoPorValor = false;
    // The source of a record "12" is the line's group and code as stored, joined; else the group read as
    // a number and "00" in place of the code 869.
    bool FonteComoGravada = false;
};
void GeraMensalAOC(TDmArqsBase &g, const QString &mes, const TOpcoesAOC &opcoes);
// `creditoNulo`: the line's credit kind is null (an empty `credito` is taken for a null one unless told)
QString TipoAlteracaoOrcamentaria(const Currency &dotac, const QString &credito, const Currency &valor,
                                  int ie, const QString &tipoMov, bool alteradaAntes,
                                  const TOpcoesAOC &opcoes, bool creditoNulo = true);
// OPS and AOP: `UnidadeAnteriorDoResto` finds the unit of a carried-over commitment renamed since its
// exercise by its former code (TABUNIDADE_ANT), in OPS also for its retentions;
// `UnidadeOpcionalNosFiltros` leaves an empty unit out of the filters of an order's settlements,
// documents and retentions (else an empty unit asks for one);
// `MesmoChequeNosDocumentos` ties an annulled document to the paid line of the same cheque text;
// `ExtrasDoMesmoTipo` takes for an extra-budget annulment only the payment lines whose commitment is of
// the annulment's commitment type.
struct TOpcoesPagamentos {
    bool UnidadeAnteriorDoResto = true;
    bool UnidadeOpcionalNosFiltros = true;
    bool MesmoChequeNosDocumentos = true;
    bool ExtrasDoMesmoTipo = false;
    // OPS asks for the table definitions of script 18648 on (VERSAO) and writes no file without them;
    // an exercise whose payments read no later column writes it whatever VERSAO holds.
    bool ExigeVersaoTabelas = true;
    // The bank accounts of the documents computed by the builders under these rules (no fallback);
    // else the repaired court columns of the details.
    std::optional<TRegrasContasTCE> CodigosCalculados;
    // A document kind whose description holds PIX is of type "06" (else "99").
    bool ComPix = true;
    // OPS: record "10" ends with the payroll execution id (N 15) and its checks, and the order's unit
    // is checked (M.OPS.0001): records 443 wide. Else neither: 428 wide.
    bool CampoFolha = true;
    // OPS: a payroll payment's execution id is, with the payroll integration, what its look-up finds
    // alone, and without it the order's own FOLHA_ID_COLARE; else the look-up's, and when that is empty
    // the order's CODTCE_TASMOR.
    bool IdFolhaDoCadastro = false;
    // OPS: the orders are told apart by the commitment paid (PKEMP) and come in the order of the
    // commitment numbers; each takes the settlements, documents and retentions of its own order and
    // commitment alone, whatever their classification. Else by order, then commitment number, each
    // taking the details of its classification.
    bool DetalhesPorEmpenho = false;
    // AOP: the kind (TipoOP) of an annulment of a carried-over commitment whose element is not 21, 22
    // or 71.
    QString TipoOPResto = QStringLiteral("3");
    // AOP: an annulment's documents are the paid installment's positive payments whichever account paid
    // them; else only those of the annulment's own account.
    bool DocumentosDeQualquerConta = false;
    // AOP: an annulled retention's element is the commitment's CATEC_ANT2, else its own nature, and its
    // unit the allocation's; else CATEC_ANT2, CATEC_ANT, CATEC and the unit the commitment had in its
    // exercise, else the allocation's.
    bool RetencaoPelaFicha = false;
    // OPS: an installment paid in full by withholdings is one whose value less its discount and its
    // annulled part (DESSUB.ANULA) is zero; else its value less its discount.
    bool DescontoTotalComAnulado = false;
    // AOP: the annulment of an installment that withholdings settled in full has its document and
    // source records ("12", "13"); else an annulment whose document text holds DESCON has none.
    bool AnulacaoDeDescontoComDocumentos = true;
    // AOP: the sources of an annulled document ("13") of a budget annulment or a refund take the
    // negative apportionments alone, as the document ("12") does; else every apportionment of the
    // annulling installment counts in its source.
    bool FontesSoDasAnulacoesNegativas = false;
    // The flags (the allocation's EXTRA, the creditor's ESTRANGEIRO, the order's BORDERO) and the
    // DESCON test on the document text compared as stored, not upper-cased.
    bool FlagsComoGravadas = false;
    // A carried-over commitment's element from characters 1, 3, 5-6, 8-9 and 11-12 of its CATEC_ANT (the
    // dotted classification read by position); CATEC_ANT2 is not read.
    bool ElementoPelasPosicoesCatecAnt = false;
    // A settlement is numbered by its own NUMSUB, never by its court number NUMSUB_TCE.
    bool LiquidacaoPeloNUMSUB = false;
    // OPS: a bank document is told by its text CHEQN; its value is the sum of the month's non-negative
    // payments of that text (whatever the order), and its sources are the rows of the same order,
    // commitment, account and text.
    bool DocumentoPeloTexto = false;
    // OPS: instead of the discount branch, the zero-value paying documents (CHEQORD) of the orders
    // settled wholly by discount (COMP = 'S', value 0, discount above 0), one branch per kind, in the
    // month of the order's payment date.
    bool QuitacoesPorDocumento = false;
    // OPS: the retentions follow every order, an extra-budget one's with commitment number 0.
    bool RetencoesEmTodaOrdem = false;
    // OPS: the order's description (PRODU) loses its accents; else it is written as stored.
    bool DescricaoSemAcentos = true;
    // OPS: the person responsible for payments is flagged by RESP_PAG 'S' as stored; else in any letter
    // case.
    bool ResponsavelPagamentoComoGravado = false;
    // AOP: the annulments of advances and refunds (AD, DA) are told by the related commitment's first
    // paid installment, whatever their document text; each annulment's details hang under its
    // settlements (documents and retentions of the same order, commitment and installment), the
    // documents told by their text; the number goes to the SUBORD rows of the annulment's order and
    // commitment when it annuls an installment (NUMSUBA), whatever the commitment's type.
    bool AnulacoesPorLiquidacao = false;
    // OPS: an extra-budget order whose account has no unit is told by M.OPS.0001 as any order without
    // unit (its records carry the unit 0 all the same, so that its documents are found); else it is not
    // told.
    bool ExtraSemUnidadeAvisada = false;
    // OPS and AOP: an allocation is extra-budgetary by its flag 'S' as stored (the extra-budget orders
    // and their annulments, the payments by discount of earlier commitments and a retention's number),
    // and a creditor is foreign by its flag 'S' as stored; a budget allocation is still told by 'N' in
    // any letter case.
    bool ExtraEEstrangeiroComoGravados = false;
    // OPS and AOP: a creditor is foreign by its flag 'S' as stored (the allocations' flags as the other
    // options read them).
    bool EstrangeiroComoGravado = false;
    // OPS and AOP: a document is of a bank batch ("04") by its order's BORDERO 'S' as stored; else in
    // any letter case.
    bool BorderoComoGravado = false;
    // OPS and AOP: an extra-budget payment or annulment is reported also when its sheet's extra-budget
    // account (EXTRA) is not registered, its unit then empty; else only with its account.
    bool ExtraSemContaRegistrada = false;
    // OPS, with `ExtraEEstrangeiroComoGravados`: a retention's commitment is still of an extra-budget
    // allocation (no extra-budget entry number) by its flag 'S' in any letter case.
    bool RetencaoDeExtraEmQualquerCaixa = false;
    // OPS and AOP: a payment or annulment without document text (CHEQN null) is no payment by discount:
    // its bank documents and their sources are reported as those of any other text (and an annulled
    // payment without text is the document of its annulment); else the discount test on the text leaves
    // such rows out.
    bool SemTextoNaoEDesconto = false;
    // OPS and AOP: the source code of record "13" is the detail's group, code and binding group as
    // stored; else the group read as a number and "00" in place of the code 869.
    bool FonteComoGravada = false;
};
void GeraMensalOPS(TDmArqsBase &g, const QString &mes, const TOpcoesPagamentos &opcoes);
void GeraMensalAOP(TDmArqsBase &g, const QString &mes, const TOpcoesPagamentos &opcoes);
