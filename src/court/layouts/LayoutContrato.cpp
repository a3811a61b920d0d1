/*
 * Identifies a contract term by a "contract;term;date" key and does the work that term layouts
 * share: labels, log lines, write-back of the Colare id, PDF lookup, annulments and pieces of SQL.
 * ChaveRegistro makes the key from a list row and also remembers that row's table; later calls
 * receive only the key and take it apart with LerChave. ChaveRegistro therefore has to run on a
 * row before SalvarIdColare or IdColareGravado is called for it. The SQL pieces and message texts
 * are static and use none of this state.
 */
#include "court/layouts/LayoutContrato.h"

#include "court/layouts/ContratoInicialSql.h"
#include "model/ChaveTermoContrato.h"

namespace {

const QString kBr = QStringLiteral("\r\n");

// Formats are tried in order and the first valid one wins. Both slashed forms put the day first,
// so "5/3/2024" is 5 March 2024. Text that fits none gives a null date, which LerChave turns into
// an error.
QDate LerData(const QString &texto) {
    for (const char *formato : {"yyyy-MM-dd", "dd/MM/yyyy", "d/M/yyyy"}) {
        const QDate d = QDate::fromString(texto, QLatin1String(formato));
        if (d.isValid())
            return d;
    }
    return {};
}

} // namespace

TDMLayoutContrato::TDMLayoutContrato(QObject *parent, TContextoLayoutColare contexto, TTextosLayout textos)
    : TDMLayoutColare(parent, std::move(contexto)), m_textos(std::move(textos)) {
    // Neither lambda captures anything, so copies of the texts do not depend on this object's
    // lifetime. Both go through LerChave and so throw on a malformed key.
    m_textos.LinhasChaveLog = [](const QString &chave) {
        const TChaveTermo c = LerChave(chave);
        return QStringLiteral("Chave Contrato: ") + c.Contrato + kBr + QStringLiteral("Chave Termo: ") +
               c.Termo + kBr + QStringLiteral("Data Termo: ") +
               c.Dtlan.toString(QStringLiteral("dd/MM/yyyy")) + kBr;
    };
    m_textos.ChavePDFAusente = [](const QString &chave) {
        const TChaveTermo c = LerChave(chave);
        return QStringLiteral("Contrato: ") + c.Contrato + QStringLiteral(", Termo: ") + c.Termo;
    };
}

// Splits from the right, so a semicolon inside the contract code stays in the contract. In
// "12/2020;00001/20;2020-05-04" the separators are found at 16 and then 7, which gives contract
// "12/2020" and term "00001/20". An empty contract or term passes; a missing separator or an
// unreadable date throws.
TDMLayoutContrato::TChaveTermo TDMLayoutContrato::LerChave(const QString &chave) {
    TChaveTermo c;
    const qsizetype data = chave.lastIndexOf(QLatin1Char(';'));
    // Without the guard, a key whose only semicolon is at 0 would search from -1, which
    // lastIndexOf takes as the last character, and find the same separator twice.
    const qsizetype termo = data > 0 ? chave.lastIndexOf(QLatin1Char(';'), data - 1) : -1;
    if (termo < 0)
        throw EZuvError(QStringLiteral("Chave de termo de contrato inválida: \"%1\".").arg(chave));
    c.Contrato = chave.left(termo);
    c.Termo = chave.mid(termo + 1, data - termo - 1);
    c.Dtlan = LerData(chave.mid(data + 1));
    // DTLAN is part of the WHERE clause of both statements built from a key, so a key without a
    // date cannot identify a term.
    if (!c.Dtlan.isValid())
        throw EZuvError(QStringLiteral("Chave de termo de contrato com data inválida: \"%1\".").arg(chave));
    return c;
}

// Starts from the common texts and overwrites those that name the layout. The functions that print
// a key are not set here: the constructor adds them to the texts it is given.
TTextosLayout TDMLayoutContrato::TextosTermo(const TNomesTermo &n) {
    TTextosLayout t = TextosComunsLayout();
    const QString erro = QStringLiteral(" O seguinte erro ocorreu:");
    t.MsgEnvio = QStringLiteral("Erro inesperado no envio dos dados do %1.").arg(n.Layout);
    t.DetalheEnvio =
        QStringLiteral("Ocorreu um erro inesperado ao tentar enviar os dados do %1.").arg(n.Layout) + erro;
    t.MsgReenvio = QStringLiteral("Erro inesperado no reenvio dos dados do %1.").arg(n.Layout);
    t.DetalheReenvio =
        QStringLiteral("Ocorreu um erro inesperado ao tentar reenviar os dados do %1.").arg(n.Layout) + erro;
    t.MsgSalvarId = QStringLiteral("Erro inesperado ao salvar o ID gerado pelo Colare no %1.").arg(n.Layout);
    // The two-argument arg fills both placeholders in one pass, so a percent sequence inside the
    // layout's name is not replaced by the second value.
    t.DetalheSalvarId =
        QStringLiteral("Ocorreu um erro inesperado ao tentar salvar o ID gerado pelo Colare no %1 "
                       "para %2:  ")
            .arg(n.Layout, n.AlvoSalvar);
    t.MsgLog = QStringLiteral("Erro inesperado ao salvar o log gerado pelo envio do %1.").arg(n.Layout);
    t.DetalheLog = QStringLiteral("Ocorreu um erro inesperado ao tentar salvar o log gerado pelo envio do %1 "
                                  "para %2:  ")
                       .arg(n.Layout, n.AlvoLog);
    t.MsgHomologacao = QStringLiteral("Erro inesperado na homologação dos envios do %1.").arg(n.Layout);
    t.DetalheHomologacao =
        QStringLiteral("Ocorreu um erro inesperado ao tentar homologar os envios do %1.").arg(n.Layout) +
        erro;
    t.DetalheRetifSalvar =
        QStringLiteral("Ocorreu um erro inesperado ao tentar salvar o ID gerado pelo Colare "
                       "na Solicitação de Retificação para %1: ")
            .arg(n.AlvoRetificacao);
    t.DetalheRetifLog =
        QStringLiteral("Ocorreu um erro inesperado ao tentar salvar o log gerado pelo envio da "
                       "Solicitação de Retificação para %1: ")
            .arg(n.AlvoRetificacao);
    t.DetalheRetifAno = QStringLiteral("A solicitação de retificação só pode ser enviada para exercícios a "
                                       "partir de 2019. Termo: ");
    t.TituloLeitor = QStringLiteral("Erros nas transmissão dos dados da %1.").arg(n.Layout);
    t.LinhaLayoutLog = QStringLiteral("Layout: %1 ").arg(n.Layout);
    t.PrefixoPDFHomologacao = QStringLiteral("HOMOLOG_DE_ENVIO_%1_").arg(n.Sigla);
    t.PDFHomologacaoAusente = n.PDFAusente;
    return t;
}

// Exact lookup in pairs of VEICPUB and code: 7 gives 3, 14 gives 9999. An unlisted value such as 2
// gives nullopt, not a default code.
std::optional<int> TDMLayoutContrato::VeiculoPublicacao(int veicpub) {
    static const std::pair<int, int> tabela[] = {{1, 1}, {5, 2},  {7, 3},  {10, 4}, {8, 5},
                                                 {6, 6}, {11, 7}, {12, 8}, {13, 9}, {14, 9999}};
    for (const auto &[veiculo, codigo] : tabela)
        if (veiculo == veicpub)
            return codigo;
    return std::nullopt;
}

// Changes state although it is const: the row's table and TIPO go into mutable members. If another
// row's key is read before the first is saved, the update goes to the table of the row read last.
QString TDMLayoutContrato::ChaveRegistro(TClientDataSet &ds) const {
    m_tabela = TabelaTermo(ds);
    // A list may lack TIPO, hence the test with FindField. Falling back to an empty string also
    // clears the value left by an earlier row.
    m_tipo = ds.FindField(QStringLiteral("TIPO"))
                 ? ds.FieldByName(QStringLiteral("TIPO")).AsString().trimmed()
                 : QString();
    return ChaveTermoContrato(ds.FieldByName(QStringLiteral("CONTRATO")).AsString().trimmed(),
                              ds.FieldByName(QStringLiteral("TERMO")).AsString().trimmed(),
                              ds.FieldByName(QStringLiteral("DTLAN")).AsDate());
}

QString TDMLayoutContrato::RotuloRetificacao(TClientDataSet &ds) const {
    return ds.FieldByName(QStringLiteral("CONTRATO")).AsString().trimmed() + QStringLiteral(" - ") +
           ds.FieldByName(QStringLiteral("TERMO")).AsString().trimmed();
}

QString TDMLayoutContrato::RotuloRegistro(TClientDataSet &ds) const {
    return RotuloRetificacao(ds) + QStringLiteral(". ");
}

// A table name cannot be a bound parameter, so it is placed in the SQL text once it matches one of
// the two names. An object that has read no key yet has an empty m_tabela and throws here too.
void TDMLayoutContrato::SalvarIdColare(const QString &chave, const QString &id) {
    // The table comes from this module's own list, never from outside text.
    if (m_tabela != QLatin1String("CONTRATOSADITAMENTO") &&
        m_tabela != QLatin1String("CONTRATOSAPOSTILAMENTO"))
        throw EZuvError(QStringLiteral("Tabela de termo de contrato desconhecida: \"%1\".").arg(m_tabela));
    const TChaveTermo c = LerChave(chave);
    Conexao()->ExecSQL(QStringLiteral("UPDATE %1 SET CODTCE = :ID, ENVIOU_TCE = :FLAG, DTENVIO_TCE = :AGORA "
                                      "WHERE DB = :DB AND CONTRATO = :CONTRATO AND TERMO = :TERMO AND "
                                      "DTLAN = :DTLAN")
                           .arg(m_tabela),
                       {{QStringLiteral("ID"), id},
                        {QStringLiteral("FLAG"), FlagEnvio()},
                        {QStringLiteral("AGORA"), Agora()},
                        {QStringLiteral("DB"), DB()},
                        {QStringLiteral("CONTRATO"), c.Contrato},
                        {QStringLiteral("TERMO"), c.Termo},
                        {QStringLiteral("DTLAN"), c.Dtlan}});
}

// Applies the same table check as SalvarIdColare, but answers "no stored id" where that one
// throws. A malformed key still throws.
std::optional<QString> TDMLayoutContrato::IdColareGravado(const QString &chave) {
    if (m_tabela != QLatin1String("CONTRATOSADITAMENTO") &&
        m_tabela != QLatin1String("CONTRATOSAPOSTILAMENTO"))
        return std::nullopt;
    const TChaveTermo c = LerChave(chave);
    // DB is used by the statement but not listed with the values, unlike in SalvarIdColare:
    // supplying it is left to TextoGravado.
    return TextoGravado(QStringLiteral("SELECT CODTCE FROM %1 WHERE DB = :DB AND CONTRATO = :CONTRATO AND "
                                       "TERMO = :TERMO AND DTLAN = :DTLAN")
                            .arg(m_tabela),
                        {{QStringLiteral("CONTRATO"), c.Contrato},
                         {QStringLiteral("TERMO"), c.Termo},
                         {QStringLiteral("DTLAN"), c.Dtlan}});
}

// The search uses only contract and term. Terms that differ only in DTLAN therefore get the same
// documents.
TArquivoPDFColare TDMLayoutContrato::PDFHomologacao(const QString &chave) {
    const TChaveTermo c = LerChave(chave);
    auto q = DocumentosContrato(c.Contrato, 34, c.Termo, TituloDocumentos(true));
    return ArquivoPDF(*q);
}

// Joins DESPES to itself: EMPANU is the annulment and EMPORI the commitment that its PKEMPA points
// to. The inner join drops annulments whose commitment is not found. With no rows the result is an
// empty array, not null.
TJson TDMLayoutContrato::AnulacoesTermo(const QString &contrato, const QString &termo,
                                        const QString &registro, bool soAnuladas, bool comDocumento) {
    using namespace jsoncolare;
    TJson anulacoes = TJson::array();
    auto anu = Abrir(
        QStringLiteral("SELECT EMPORI.NEMPG, EMPORI.DATAE AS DATAEMPENHO, EMPANU.DATAE AS DATAANULACAO, "
                       "EMPANU.VADEM, EMPANU.CHAVE_DOCUMENTO_PDF FROM DESPES EMPANU "
                       "JOIN DESPES EMPORI ON EMPORI.DB = EMPANU.DB AND EMPORI.PKEMP = EMPANU.PKEMPA "
                       "WHERE EMPANU.DB = :DB AND EMPANU.DOCUMENTO IS NOT NULL AND EMPANU.VADEM < 0 AND "
                       "EMPANU.CONTRATO = :CONTRATO AND EMPANU.TERMO = :TERMO %1"
                       "ORDER BY EMPANU.NEMPG, EMPANU.PKEMP")
            .arg(soAnuladas ? QStringLiteral("AND UPPER(EMPANU.TPEM) = 'AN' ") : QString()),
        {{QStringLiteral("CONTRATO"), contrato}, {QStringLiteral("TERMO"), termo}});
    for (anu->First(); !anu->Eof(); anu->Next()) {
        // A document id of blanks counts as missing. Without comDocumento the entry is kept and
        // its id may go out empty.
        if (comDocumento && Texto(*anu, "CHAVE_DOCUMENTO_PDF").trimmed().isEmpty())
            continue;
        TJson o = TJson::object();
        o["numeroEmpenho"] = Inteiro(*anu, "NEMPG");
        DataObrigatoria(o, "dataEmpenho", *anu, "DATAEMPENHO", registro);
        DataObrigatoria(o, "dataAnulacaoEmpenho", *anu, "DATAANULACAO", registro);
        // The query admits only negative VADEM, so the sign change always gives a positive value:
        // -150.00 is sent as 150.00.
        o["valorAnulacaoEmpenho"] = Numero(-anu->FieldByName(QStringLiteral("VADEM")).AsCurrency());
        o["idDocumentoPDF"] = Utf8(Texto(*anu, "CHAVE_DOCUMENTO_PDF"));
        anulacoes.push_back(o);
    }
    return anulacoes;
}

// The text ends in a comma, so the caller must add at least one more column. It also reads CON,
// the alias that JuncoesContrato defines.
QString TDMLayoutContrato::ColunasIniciais(bool naoHomologados, const QString &t) {
    return ContratoInicialSql::Marcas(naoHomologados) +
           QStringLiteral("CAST(%1.CODTCE AS VARCHAR(48)) AS CODTCE, %1.ENVIOU_TCE, %1.DTENVIO_TCE, "
                          "CON.EMPRESA, ")
               .arg(t) +
           ContratoInicialSql::EmpresaNome() +
           QStringLiteral("CAST(%1.CONTRATO AS VARCHAR(7)) AS CONTRATO, ").arg(t);
}

// A term needs its contract, supplier and entity to stay in the list, but not a bid: the left
// joins keep it with LICAVU and LIC null. LIC is reached through LICAVU, so that order must stay.
QString TDMLayoutContrato::JuncoesContrato(const QString &t) {
    return QStringLiteral(
               "JOIN CONTRATOS CON ON CON.DB = %1.DB AND CON.CODIGO = %1.CONTRATO "
               "JOIN DESFOR F ON F.CODIF = CON.CODIF JOIN TABEMPRESA E ON E.EMPRESA = CON.EMPRESA "
               "LEFT JOIN CADLICITACAO LICAVU ON LICAVU.DB = CON.DB AND LICAVU.NLICITACAO = CON.NUMLIC "
               "LEFT JOIN CADLIC LIC ON LIC.DB = LICAVU.DB AND LIC.NUMLIC = LICAVU.NUMLIC ")
        .arg(t);
}
