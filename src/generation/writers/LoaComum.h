#pragma once
// What the 2026 planning and payroll writers share: their entry points, the court entity-type code,
// the source-of-funds code, the law number, detail queries and the failure wrapper.
#include "generation/core/DmArqsBase.h"

#include <QVariantMap>
#include <array>
#include <functional>
#include <initializer_list>

// ---- planning writers (no month; every entity of the database)
void GeraLoaIDE(TDmArqsBase &g);
void GeraLoaORGAO(TDmArqsBase &g);
void GeraLoaUOC(TDmArqsBase &g);
void GeraLoaISI(TDmArqsBase &g);
void GeraLoaLPP(TDmArqsBase &g);
void GeraLoaPRO(TDmArqsBase &g);
void GeraLoaAMP(TDmArqsBase &g);
void GeraLoaLDO(TDmArqsBase &g);
void GeraLoaLOC(TDmArqsBase &g);
void GeraLoaREC(TDmArqsBase &g);
void GeraLoaDSP(TDmArqsBase &g);

// How the source code's second part is written: the planning files read FONCODIGO as an integer of at
// least two digits ("5" gives "05"); the monthly files take it as stored.
// `SemZeros` reads it as an integer written without leading zeros ("5" gives "5": group 1 gives "15").
enum class TFormaCodigoFonte { Inteiro, Texto, SemZeros };

// Where a year's planning files differ from the 2026 ones (the defaults).
struct TOpcoesLoa {
    // The plan from its tables before 2026: the laws in PPA_CADASTRO, the actions in PPA_ACOES (matched
    // to their unit by power, organ and unit) and PPA_LISTA_ACOES, the program indicator in PPA_METAS,
    // the product and unit of measure of the action in TABPROJATIV, the guidelines' targets in LDO_META
    // without a law link; with the action checks and sphere rule that go with them.
    bool PlanoAnterior = false;
    // ISI carries the supplier's own company name (the one of the monthly and balance files).
    bool RazaoSocialDoFornecedor = false;
    // REC: a deduction line coded "9" is named after its origin heading, and every deduction of the
    // court's table enters (not only those of a reference heading coded "95").
    bool DeducoesPorOrigem = false;
    // DSP: elements and sources are reported whatever their dotation (not only above zero).
    bool DotacoesSemValor = false;
    // LDO: the LDO_META codes of the five fiscal targets (current revenue, current expense, primary
    // result, nominal result, net consolidated debt).
    std::array<int, 5> CodigosMetas = {1, 8, 19, 25, 24};
    // LDO: the bimonthly revenue schedule (record "21") is the revenue forecast's own, the monthly
    // columns of PREREC summed two by two (codes not beginning with "9999"), instead of the revenue
    // target divided into six.
    bool CronogramaDaPrevisao = false;
    // AMP: the action record carries "00" before its sequence (610 characters, trailer filler 602);
    // without it the record has 608 characters and the trailer filler 600.
    bool ZerosAntesDaSequenciaAMP = true;
    // ORGAO: the city hall reports the CPF of its head of government (type 8 in office), the other
    // entities their manager's (type 1 or 2), with no fallback and the L.0002 texts naming the entity.
    // Without it every entity reports its manager (type 1 or 2) in office, else the entity register's
    // own CPF_AUTORID, and a missing CPF has the one L.0002 text of the entity register.
    bool CpfDoChefeDeGoverno = true;
    // LPP (plan register before 2026): an amending law in force from the first day of the exercise
    // (DTINIALT = 1 January) is a candidate for the plan law too; the plan law itself comes first.
    bool LeiDoPlanoPelaVigencia = false;
    // LPP (plan register before 2026): one "20"/"21" pair for every amending law in force at the start
    // of the exercise, the register's distinct rows in the order of their columns (the law's number as a
    // text first); without it only the latest.
    bool TodasAsLeisDeAlteracao = false;
    // LPP (plan register before 2026): an amending law counts when in force by the first day of the
    // exercise (DTINIALT up to 1 January); without it only one in force before that day.
    bool AlteracaoDoPrimeiroDia = true;
    // REC and DSP: how the source code's second part is written (869 always gives "00").
    TFormaCodigoFonte FormaFonteOrcamento = TFormaCodigoFonte::Inteiro;
    // LPP and LDO: the law number of records "10" and "20" is the law's text read as a whole number, 0
    // when it is not one; without it its digits are taken and other characters are warned about.
    bool LeiComoInteiro = false;
    // LPP and LDO (with LeiComoInteiro): a law of the register whose number is not a whole number (a
    // blank one included) ends the run as a value that cannot be converted; without it its number is 0.
    bool LeiNaoInteiraInterrompe = false;
    // DSP: the source record "11" carries the source's impositive amount after its appropriation and
    // both records have 64 characters (trailer filler 56); without it they have 49 (the record "10"
    // with a filler of 3, the trailer filler 41).
    bool ValorImpositivoDSP = true;
    // DSP: the impositive amount of a source is its whole appropriation when the source code is 80, 81
    // or 82 (0 for any other); without it, the appropriation of the lines whose link code is filtered
    // as impositive (VINCODIGO.FILTROPADRAO = 'IMPOSITVER').
    bool ImpositivaPelaFonte = false;
    // ORGAO (plan register before 2026): only the entities with a budget (DESORC); without it also those
    // with actions of the plan law.
    bool OrgaosSoDoOrcamento = false;
    // ORGAO (plan register before 2026): every entity with an expense distribution row (DESDIS), once,
    // with the manager's CPF of the entity register (CPF_AUTORID); without it the entities of the budget
    // (and of the plan's actions, as above) with their managers in office.
    bool OrgaosPeloCadastro = false;
    // The file names (but IDE and ORGAO) end with the exercise's last two digits (UOC18.txt) instead of
    // its four.
    bool NomeComAnoDoisDigitos = false;
    // ISI reads the client record first (the query only sizes the screen's progress bar).
    bool ConsultaClienteISI = false;
    // AMP (plan register before 2026): one record per row of the action list, in its order, the sphere
    // its first character, and "L.0017" first when the sphere is blank; without it the rows of one key
    // are summed into one record and the sphere is mapped.
    bool AcoesSemAgregarAMP = false;
    // AMP (plan register before 2026, rows summed by key): the query maps the sphere itself ("2" for
    // "20", "1" for any other) and groups the action's rows by that, so two stored spheres of one mapped
    // value are one row, and the rows of a key come in the order of the mapped sphere; without it the
    // rows are grouped by the sphere as stored and it is mapped when the first row of a key is kept.
    bool EsferaMapeadaNaConsultaAMP = false;
    // LDO: the bimonthly schedule is PREREC's PJANEIRO .. PDEZEMBRO summed two by two over every row
    // (before CronogramaDaPrevisao and the target in six).
    bool CronogramaDasColunasP = false;
    // REC: the deductions of the court's table are named "DEDUÇÃO FUNDEB - " and the name of their
    // revenue's origin code (not the court's names of its codes).
    bool DeducaoFundebPelaOrigem = false;
    // REC: a deduction code outside the court's table of names has a blank name (not the one stored with
    // the deduction).
    bool DeducaoSoComNomeDaTabela = false;
    // REC: the deductions of the court's table of names are one record per organ, unit and code,
    // whatever names their rows were registered under (without it a row of another name gives another
    // record "10", followed by the same sources again).
    bool DeducaoDaTabelaPeloCodigo = true;
    // REC: the deductions of the court's table give one record per deduction row (whatever its module),
    // followed by the sources of that row's own revenue sheet; without it the deductions of the budget
    // module are summed by organ, unit and court code, their sources those of the referenced revenue.
    bool DeducoesPorLinha = false;
    // DSP: the expense element is the category, group and modality (four digits, then a filler of 2),
    // and the budget rows of one key are grouped also by their element, so one key may give several
    // records "10"; without it the element has six digits (with the element itself).
    bool ElementoQuatroDigitosDSP = false;
    // DSP: a source of code 869 is its group's code 00, so both codes of one group give one source record
    // (dotation and impositive part summed); without it each code is a record of its own.
    bool Fonte869ComoZeroDSP = true;
    // ORGAO and UOC: an entity the entity-type mapping leaves without a type takes the court unit type of
    // a unit it uses (ORGAO: the first in use; UOC: the action's own unit); without it the type is "00".
    bool TipoSemMapaPelaUnidade = true;
    // LOC: the budget law's number is the digits of the law and of its year's two digits, with no warning
    // when the law holds other characters; without it such a law adds a warning row.
    bool LeiDoOrcamentoSemAviso = false;
};
// The name of a planning file: its code, the exercise (four digits, or two under
// NomeComAnoDoisDigitos) and ".txt".
QString NomeArquivoLoa(const TDmArqsBase &g, const TOpcoesLoa &o, const QString &codigo);
void GeraLoaIDE(TDmArqsBase &g, const TOpcoesLoa &o);
void GeraLoaORGAO(TDmArqsBase &g, const TOpcoesLoa &o);
void GeraLoaUOC(TDmArqsBase &g, const TOpcoesLoa &o);
void GeraLoaISI(TDmArqsBase &g, const TOpcoesLoa &o);
void GeraLoaLPP(TDmArqsBase &g, const TOpcoesLoa &o);
void GeraLoaPRO(TDmArqsBase &g, const TOpcoesLoa &o);
void GeraLoaAMP(TDmArqsBase &g, const TOpcoesLoa &o);
void GeraLoaLDO(TDmArqsBase &g, const TOpcoesLoa &o);
void GeraLoaLOC(TDmArqsBase &g, const TOpcoesLoa &o);
void GeraLoaREC(TDmArqsBase &g, const TOpcoesLoa &o);
void GeraLoaDSP(TDmArqsBase &g, const TOpcoesLoa &o);
// The eleven planning writers under the given options, each replacing the writer of its code.
void RegistraEscritoresLoa(TDmArqsBase &g, const TOpcoesLoa &o);

struct TFornecedorSoftware;
// The supplier's fields every ISI record starts with, from the record type "10" to the digits of
// `versao`, the identity under `razaoSocial`.
TRegistroFixo &AnexaFornecedorISI(TRegistroFixo &r, const TFornecedorSoftware &f, const QString &razaoSocial,
                                  const QString &versao);
// The one record of the planning and balance ISI files (the supplier's identity under `razaoSocial`,
// the digits of `versao`), then the trailer: every line 534 characters.
void GravaRegistroISI(TDmArqsBase &g, const TFornecedorSoftware &f, const QString &razaoSocial,
                      const QString &versao);

// Court entity-type code of a TABEMPRESA row ("01".."14"), "" for a type the court table does not map.
QString CodigoTipoEntidadeTCE(const QString &nome, const QVariant &tipo);
// The same rule as a SQL CASE over the TABEMPRESA alias `e` (NULL when unmapped); with
// `nomeEmMaiusculas` the name is searched in upper case.
QString SqlCodigoTipoEntidadeTCE(const QString &e, bool nomeEmMaiusculas = false);

// Court type ("01".."14") of the entity's first budget unit in use, for an entity type the court
// table does not map; "" when it has none.
QString TipoPrimeiraUnidadeEmUso(TDmArqsBase &g, const QVariant &empresa);
// Where a unit's plan actions are kept: the plan tables of 2026 on (PLA_PPAACOES, by the unit's key)
// or the older ones (PPA_ACOES, by power, organ and unit).
enum class TAcoesPlano { PlaPpaAcoes, PpaAcoes };
// The same, the unit's plan actions read from the given tables.
QString TipoPrimeiraUnidadeEmUso(TDmArqsBase &g, const QVariant &empresa, TAcoesPlano acoes);

// Source-of-funds code of every record: FONGRUPO read as an integer, then "00" when FONCODIGO is 869,
// else FONCODIGO, then the binding group VINGRUPO (for the six-digit fields). Never cut here: a code
// longer than its field is cut by the record core, which reports it.
QString CodigoFonte(const QVariant &grupo, const QVariant &codigo, const QVariant &vinculo = QVariant(),
                    TFormaCodigoFonte forma = TFormaCodigoFonte::Texto);
// Law (or decree) number of the records and the companion file names: the digits of the number,
// left-padded with "0" to four, then the two year digits. Never cut here (law 12345 of 2026 gives
// "1234526": the record core reports it against a six-digit field).
QString NumeroLei(const QString &lei, const QString &ano2);
// The same for a field of the current record: a number that holds other characters than digits adds a
// warning row naming file, line and field (its digits are used). `comoInteiro`: the number is the text
// read as a whole number, 0 when it is empty or not one (no warning); with `interrompeSeNaoInteiro` a
// text that is not one ends the run instead (FalhaDeConversao).
QString NumeroLeiCampo(TDmArqsBase &g, const QString &lei, const QString &ano2, const QString &campo,
                       bool comoInteiro = false, bool interrompeSeNaoInteiro = false);
// Last two digits of a date's year ("" for a null date).
QString AnoLei(const QDate &data);

// Narrows a detail dataset to the rows whose `chaves` columns hold the master row's texts (a typed
// predicate: no filter text is built from the values) and stands on its first such row.
void FiltraDetalhe(TFDQuery *detalhe, TFDQuery *mestre, const QStringList &chaves);
// Narrows a dataset to the rows whose column `campo` holds `valor` (as text) and that pass `aceita`
// (when given), and stands on the first.
void FiltraPorCampo(TClientDataSet *ds, const QString &campo, const QString &valor,
                    std::function<bool(TClientDataSet &)> aceita = {});

// A writer's detail predicate does not outlive the file, also when the file fails.
struct TLimpaFiltro {
    TClientDataSet *q;
    explicit TLimpaFiltro(TClientDataSet *ds) : q(ds) {
        q->SetFilterKey({}, {});
        q->SetFilterPredicate({});
    }
    ~TLimpaFiltro() {
        q->SetFilterKey({}, {});
        q->SetFilterPredicate({});
        q->SetFiltered(false);
    }
    TLimpaFiltro(const TLimpaFiltro &) = delete;
    TLimpaFiltro &operator=(const TLimpaFiltro &) = delete;
};

// Runs a detail query into `q` with bound parameters (closed first, filter and index cleared).
void AbreDetalhe(TFDQuery *q, const QString &sql, const QVariantMap &params = {});
// The writer's main query through AbreConsulta, with bound parameters.
void AbreConsultaParams(TDmArqsBase &g, const QString &sql, const QVariantMap &params);

// Runs one writer; a database failure ends the run with its message prefixed by the file name, so the
// user sees which file (and, in the database text, which table or procedure) failed.
void ExecutaEscritor(TDmArqsBase &g, const QString &arquivo, const std::function<void()> &fn);

// A record from its fields, formatted in the order given (a braced list is evaluated left to right,
// so the core's overflow report names the right position).
inline QString Junta(std::initializer_list<QString> campos) {
    qsizetype n = 0;
    for (const QString &c : campos)
        n += c.size();
    QString s;
    s.reserve(n); // one block for the whole record
    for (const QString &c : campos)
        s += c;
    return s;
}

// Field of the current row as text ("" for NULL).
inline QString Campo(TClientDataSet *ds, const char *nome) {
    return ds->FieldByName(QLatin1String(nome)).AsString();
}
