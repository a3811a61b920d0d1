#pragma once
// What the 2018 procurement writers share: the biddings of the month as bound conditions, the bidding
// identification, the item branches, the certificates and the per-bidding detail filter.
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <utility>

class TDmArqsBase;
class TClientDataSet;
class TFDQuery;

// The month, the exercise and the run's entities, bound (the entity list as integer parameters).
struct TSelecaoLicitacoes2018 {
    QVariantMap Params;
    QString Entidades; // ":ENT0, :ENT1, ..." (or NULL)

    // Homologated in the month of the exercise, complete (COMP '3'), of an entity of the run.
    QString Periodo() const;
    // The biddings: neither waivers nor non-requirements.
    QString Licitacoes() const;
    // The adhesions to another body's price registry.
    QString Adesoes() const;
    // The processes without bidding (waivers and non-requirements).
    QString Dispensas() const;
};
TSelecaoLicitacoes2018 SelecaoLicitacoes2018(TDmArqsBase &g, const QString &mes);
// Writes the month's procurement file `codigo` (code, month, the exercise's two digits, ".txt"): opens
// it, gives `corpo` the month's selection to write its records, and closes it with its trailer of
// `filler` blanks; a database failure ends the run naming the file.
void EscreveArquivoLicitacoes(TDmArqsBase &g, const char *codigo, const QString &mes, int filler,
                              const std::function<void(const TSelecaoLicitacoes2018 &)> &corpo);

// The bidding with its entity: "CADLICITACAO LA JOIN CADLIC LI ... JOIN TABEMPRESA T ...", for a FROM.
QString SqlLicitacaoEntidade();
// The same joined to a table that holds NUMLIC (alias `alias`) ahead of it.
QString SqlLicitacaoDe(const QString &alias);
// The court code of the bidding's unit: that of the cost centre of its first item (by item).
QString SqlUnidadeLicitacao();
// The record code and the bidding identification: TIPOREGISTRO, CODORGAO, CODUNIDADE,
// EXERCICIOLICITACAO, NROPROCESSOLICITATORIO.
QString SqlIdentificacao(const QString &registro);
// The document columns of a supplier row (alias `f`): <prefixo>CODTIP, <prefixo>INSMF,
// <prefixo>ESTRANGEIRO_DOC.
QString SqlColunasDocumento(const QString &f, const QString &prefixo = QString());

// The persons (supplier kind '02') responsible for a phase of each process (RESPFASELIC FL), with the
// `identificacao` columns: TIPORESPONSABILIDADE (the number the database's PEGA_NUMERO finds in the
// first two characters of the phase's name), INSMF, NOMEFOR, CARGO, ENDER, BAIRRO, CEPCI, UF, CEP, TELEF
// and EMAIL; under `selecao`, by process, phase and person.
QString SqlResponsaveis(const QString &identificacao, const QString &selecao);

// The three ways of judging a bidding, each a branch of the item queries.
enum class TRamoItens { Global, Lote, Item };
inline constexpr TRamoItens kRamosItens[] = {TRamoItens::Global, TRamoItens::Lote, TRamoItens::Item};
QString NomeRamo(TRamoItens r);
// The branch's condition on the bidding's criterion and its status rows (S): globally, by item group
// or by item.
QString SqlCondicaoRamo(TRamoItens r);
// Items of the bidding (CADPROLIC I) in their highest session with their status rows S, product P,
// unit of measure M and item group LO; the branch's join of S.
QString SqlItensDoRamo(TRamoItens r);
// Final prices (CADPRO_FINAL I) with their proposals CP, status S, participants FL, supplier F and
// the item ILIC, product P, unit M and item group LO (joined as the branch reads it).
QString SqlPrecosFinaisDoRamo(TRamoItens r);
// Per branch over SqlItensDoRamo: the item group (a text, sorted as one), the description, the quoted
// value, the quantity, the unit and the first quotation date (by quotation item).
QString SqlLoteItem(TRamoItens r);
QString SqlDescricaoItem(TRamoItens r);
QString SqlValorCotado(TRamoItens r);
QString SqlQuantidadeItem(TRamoItens r);
QString SqlUnidadeItem(TRamoItens r);
QString SqlDataCotacao();
// Per branch over SqlPrecosFinaisDoRamo: item group, description (`descricaoItem`: the product's
// name in the item branch), quantity of the proposal and unit.
QString SqlLoteFinal(TRamoItens r);
QString SqlDescricaoFinal(TRamoItens r);
QString SqlQuantidadeFinal(TRamoItens r);
QString SqlUnidadeFinal(TRamoItens r);
// The UNION of the three branches of `ramo` (each a whole SELECT) under DISTINCT, ordered by `ordem`
// (columns of the union, by name).
QString SqlUniaoRamos(const std::function<QString(TRamoItens)> &ramo, const QString &ordem);

// The nine certificate columns of the participant FL in its session (INSS, FGTS, labour debts), the
// lowest CODCRC of each kind: NRO<kind>, EMI<kind> (issue date), VAL<kind> (end of validity), the kinds
// being INSS, FGTS and CNDT.
QString SqlCertidoes();

// A key of a detail row: the text of a column, or a court code whose blank reads "00" (on both sides).
using TChaveDetalhe = std::function<QString(TClientDataSet &)>;
TChaveDetalhe ChaveColuna(const QString &coluna);
TChaveDetalhe ChaveCodigoTCE(const QString &coluna);
// The identification keys of the biddings: organ and unit (blank as "00"), exercise and process.
QList<TChaveDetalhe> ChavesLicitacao();
// Narrows `detalhe` to the rows whose keys equal those of the current row of `mestre`, and stands on
// the first.
void FiltraDetalheLicitacao(TFDQuery *detalhe, TClientDataSet *mestre, const QList<TChaveDetalhe> &chaves);

// ---- fields the procurement records share (formatted through the record core of `g`)
class TDmArqsBase;
// Text fields written "accents removed".
QString SemAcentos(const QString &texto);
// Positions 3 to 22: organ, unit, exercise and process of the bidding.
QString CampoIdentificacao(TDmArqsBase &g, TClientDataSet *q);
// The participant's document of the row (SqlColunasDocumento with `prefixo`), kind and number.
std::pair<QString, QString> DocumentoDaLinha(TClientDataSet *q, const QString &prefixo);
// Its two fields: the kind (N 1) and the number (N 14).
QString CampoDocumento(TDmArqsBase &g, TClientDataSet *q, const QString &prefixo);
// The participant's document as a key of the detail filter.
TChaveDetalhe ChaveDocumento();
// The item group (NROLOTE) left-filled with zeros to four.
QString CampoLote(TDmArqsBase &g, TClientDataSet *q);
// The nine certificate fields (SqlCertidoes), the numbers of kind `tipoNumero`.
QString CampoCertidoes(TDmArqsBase &g, TClientDataSet *q, const QString &tipoNumero);
// The discount PERCDESCONTO with its cents, its sign dropped (V 13).
QString CampoDescontoSemSinal(TDmArqsBase &g, TClientDataSet *q);
// One discount record "20" of the judgement and homologation files for each row of `d` from where it
// stands.
void GravaDescontosFinais(TDmArqsBase &g, TFDQuery *d);
// The budget lines of the items of each process (CADPROLIC_DETALHE LID, quotation items and their
// allocation lines), summed by `colunasIdentificacao` (the names of the `identificacao` columns, comma
// separated), classification and source into `nomeValor`, under `selecao`; in that order.
QString SqlDotacoes(const QString &identificacao, const QString &colunasIdentificacao, const QString &selecao,
                    const QString &nomeValor);
// The eight classification fields of such a row.
QString CampoDotacao(TDmArqsBase &g, TClientDataSet *q);
// The condition ("AND ...") that keeps the winners' final prices: the place I.SUBEM read as the number
// 1 ("01" as well); a place stored blank or as a text that is no number is no winner.
QString SqlVencedores();
// The UNION of the final-price branches with the `identificacao` columns, the document of the
// participant F, the branch's `colunas`, the extra `condicao` ("AND ...") and the `selecao` of the file.
// With `comColocacao` the place I.SUBEM is one of the columns, so two final prices of one participant
// and item in different places are two rows; without it they are one.
QString SqlPrecosFinais(const QString &identificacao, const QString &selecao, const QString &condicao,
                        const std::function<QString(TRamoItens)> &colunas, const QString &ordem,
                        bool comColocacao = true);
// Final-price columns: NROLOTE, NROITEM, DSCITEM, VLUNITARIO, QUANTIDADE, UNIDADE; and NROLOTE, NROITEM,
// PERCDESCONTO.
QString ColunasPrecoFinal(TRamoItens r);
QString ColunasDescontoFinal(TRamoItens r);
