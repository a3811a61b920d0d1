/*
 * Builds the SQL, message texts and JSON pieces from which the layouts of a bid are put together.
 * Rows of SqlDotacoes, SqlPareceres and SqlEditalAnexos have the columns that Dotacao, Parecer and
 * EditalEAnexos read by name, so an alias must change on both sides at once. The record key is
 * NUMLIC as text; the database methods turn it back into a number. Data problems found while
 * building JSON are reported through AdicionarErro, and the piece is still returned without the
 * value concerned.
 */
#include "court/layouts/LayoutLicitacao.h"

#include "court/layouts/CodigosDispensa.h"
#include "court/layouts/JsonColare.h"

using namespace jsoncolare;

namespace {

// The procedure is selected from like a table, and its RETORNO column is renamed to SALDO, the
// name Dotacao reads.
const QString kSqlSaldo =
    QStringLiteral("SELECT RETORNO AS SALDO FROM SALDO_NA_DATA_FICHA_RESERVA(:FICHA, :DATA)");

} // namespace

TTextosLayout TDMLayoutLicitacao::TextosLicitacao() {
    TTextosLayout t = TextosComunsLayout();
    t.DetalheRetifSalvar =
        QStringLiteral("Ocorreu um erro inesperado ao tentar salvar o ID gerado pelo Colare na "
                       "Solicitação de Retificação para a licitação: ");
    t.DetalheRetifLog =
        QStringLiteral("Ocorreu um erro inesperado ao tentar salvar o log gerado pelo envio da "
                       "Solicitação de Retificação para a licitação: ");
    t.DetalheRetifAno =
        QStringLiteral("A solicitação de retificação só pode ser enviada para exercícios a partir de "
                       "2019. Licitação: ");
    // The key is printed as it stands, since it has a single part and needs no parsing.
    t.LinhasChaveLog = [](const QString &chave) {
        return QStringLiteral("Chave Licitação: ") + chave + TDMLayoutColare::kLineBreak;
    };
    return t;
}

// Starts from TextosLicitacao, so the rectification texts and the log's key line stay free of the
// phase. With fase 2 the PDF prefix becomes "HOMOLOG_DE_ENVIO_LICITACAOFASE2_".
TTextosLayout TDMLayoutLicitacao::TextosFase(int fase) {
    TTextosLayout t = TextosLicitacao();
    const QString n = QString::number(fase);
    // Holds n by reference, which is fine only because it is used up before the method returns.
    // Texts given to it need a %1, or arg warns of a missing placeholder.
    const auto f = [&n](const char *texto) { return QString::fromUtf8(texto).arg(n); };
    t.MsgEnvio = f("Erro inesperado no envio dos dados da Licitação Fase %1.");
    t.DetalheEnvio = f("Ocorreu um erro inesperado ao tentar enviar os dados da Licitação Fase %1. O "
                       "seguinte erro ocorreu:");
    t.MsgReenvio = f("Erro inesperado no reenvio dos dados da Licitação Fase %1.");
    t.DetalheReenvio = f("Ocorreu um erro inesperado ao tentar reenviar os dados da Licitação "
                         "Fase %1. O seguinte erro ocorreu:");
    t.MsgSalvarId = f("Erro inesperado ao salvar o ID gerado pelo Colare na Licitação Fase %1.");
    t.DetalheSalvarId = f("Ocorreu um erro inesperado ao tentar salvar o ID gerado pelo Colare na "
                          "Licitação Fase %1 para a licitação:  ");
    t.MsgLog = f("Erro inesperado ao salvar o log gerado pelo envio da Licitação Fase %1.");
    t.DetalheLog = f("Ocorreu um erro inesperado ao tentar salvar o log gerado pelo envio da "
                     "Licitação Fase %1 para a licitação:  ");
    t.MsgHomologacao = f("Erro inesperado na homologação dos envios da Licitação Fase %1.");
    t.DetalheHomologacao = f("Ocorreu um erro inesperado ao tentar homologar os envios da "
                             "Licitação Fase %1. O seguinte erro ocorreu:");
    t.TituloLeitor = f("Erros nas transmissão dos dados da Licitação Fase %1.");
    t.LinhaLayoutLog = f("Layout: Licitação Fase %1 ");
    t.PrefixoPDFHomologacao = f("HOMOLOG_DE_ENVIO_LICITACAOFASE%1_");
    // Has no phase number in it, so it does not go through f.
    t.PDFHomologacaoAusente = QString::fromUtf8("O PDF de Homologação não está vinculado à Licitação!");
    return t;
}

// Both variants end in a comma and must be followed by another column. The casts give the constant
// and NULL columns a definite type and width.
QString TDMLayoutLicitacao::ColunasMarcacao(bool naoHomologados) {
    return naoHomologados
               ? QStringLiteral("CAST('N' AS CHAR(1)) AS HOMOLOGAR, CAST(NULL AS VARCHAR(2)) AS MESREF, "
                                "CAST(NULL AS VARCHAR(4)) AS ANOREF, "
                                "CAST(NULL AS VARCHAR(100)) AS RECIBO, ")
               : QStringLiteral("CAST('N' AS CHAR(1)) AS ENVIAR, ");
}

// Compares year and month as text, so the month must have two digits: "202003" sorts before
// "202011", while "20203" would sort after it. The year comes from L.ANO, not from the date
// column. A null date makes the comparison unknown and drops the row.
QString TDMLayoutLicitacao::PeriodoAte(const QString &campoData) {
    return QStringLiteral("L.ANO || LPAD(EXTRACT(MONTH FROM L.%1), 2, '0') <= "
                          "CAST(CAST(:ANOMES AS INTEGER) AS VARCHAR(6)) ")
        .arg(campoData);
}

// The homologation list excludes only the exact names, the sending list any name containing them:
// "Dispensa Eletrônica" stays in the first and is left out of the second. A null DESCMODLEI is
// dropped by both.
QString TDMLayoutLicitacao::CondicaoNaoDispensa(bool naoHomologados) {
    return naoHomologados ? QStringLiteral("UPPER(M.DESCMODLEI) <> 'DISPENSA' AND "
                                           "UPPER(M.DESCMODLEI) <> 'INEXIGIBILIDADE' ")
                          : QStringLiteral("UPPER(M.DESCMODLEI) NOT LIKE '%DISPENSA%' AND "
                                           "UPPER(M.DESCMODLEI) NOT LIKE '%INEXIGIBILIDADE%' ");
}

// The primary key breaks ties between publications of the same day, which keeps their order
// stable.
QString TDMLayoutLicitacao::SqlPublicacoes() {
    return QStringLiteral(
        "SELECT TIPOPUBL, NOMPUBL, DTPUB FROM PUBLICLIC WHERE DB = :DB AND NUMLIC = :NUMLIC "
        "ORDER BY DTPUB, PK_PUBLICLIC");
}

// The opinion's kind is a letter kept in a text of any length: its start is read, so that a longer
// text is one that names no kind instead of stopping the body.
QString TDMLayoutLicitacao::SqlPareceres() {
    // An opinion may match several DESFOR rows, by name or by document, and CODIF in the select
    // keeps DISTINCT from merging them; ParecerRepetido drops those that would be sent alike. A
    // null PARECERRESPTPDOC makes the comparison unknown and so takes the ELSE branch, as 'C'
    // does. An opinion without a match stays, with null INSMF and UF.
    return QStringLiteral(
        "SELECT DISTINCT P.PARECERDT, CAST(SUBSTRING(P.PARECER FROM 1 FOR 1000) AS VARCHAR(1000)) AS "
        "PARECER, F.INSMF, F.CODIF, "
        "CASE WHEN P.PARECERRESPTPDOC <> 'C' THEN P.PARECERRESPDOC ELSE "
        "(SELECT FIRST 1 C.DOCNUMCRC FROM DESFORCRC C WHERE C.DB = P.DB AND C.CODIF = F.CODIF AND "
        "UPPER(C.DESCCERTIDAO) IN ('OAB', 'CRC') ORDER BY C.CODCRC) END AS REGISTROORGAODECLASSE, F.UF "
        "FROM PARECERLIC P LEFT JOIN DESFOR F ON F.NOME = P.PARECERRESP OR F.INSMF = P.PARECERRESPDOC "
        "WHERE P.DB = :DB AND P.NUMLIC = :NUMLIC ORDER BY 1, 4");
}

// The allocations of the items, in the order of their grouped columns (the entity's and the unit's
// codes first, the budget sheet after them). The nature of the expense and the source are whole
// concatenations of the sheet's parts: one part missing leaves the code missing (sent as 0).
QString TDMLayoutLicitacao::SqlDotacoes(const QString &valor, const QString &joins) {
    // Gives one row per group of the twelve leading columns, with `valor` summed over its items; a
    // new column also has to enter the positions of GROUP BY and ORDER BY. PROJATIV is cut in two:
    // "2045" gives "2" and "045". `joins` must end in a space, and one that matches several rows
    // per item would multiply the sum.
    return QStringLiteral(
               "SELECT TE.CODAUDESP AS CODORGAO, TU.CODAUDESP AS CODUNIDADE, D.FUNCAO, D.SUBFUNCAO, "
               "D.PROGRAMA, SUBSTRING(D.PROJATIV FROM 1 FOR 1) AS NATUREZAACAO, "
               "SUBSTRING(D.PROJATIV FROM 2 FOR 3) AS NROPROJATIV, "
               "D.CATEGORIA || D.GRUPO || D.MODALIDADE || D.ELEMENTO AS NATUREZADESPESA, D.DESDOBRO, "
               "D.FONGRUPO || D.FONCODIGO || D.VINGRUPO AS CODFONTERECURSO, P.FICHA, L.DATAE, "
               "SUM(%1) AS VALORASERUTILIZADO "
               "FROM CADPROLIC P ")
               .arg(valor) +
           JoinsDotacao() + QStringLiteral("JOIN CADLIC L ON L.DB = P.DB AND L.NUMLIC = P.NUMLIC ") + joins +
           QStringLiteral(
               "WHERE P.DB = :DB AND P.NUMLIC = :NUMLIC GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 "
               "ORDER BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12");
}

QString TDMLayoutLicitacao::SqlResponsaveis() {
    // NOME_FASE is lowered before the comparison, so the pattern bound to :FASE must be in lower
    // case to match. CODTIP is accepted in both spellings, with and without the zero.
    return QStringLiteral("SELECT R.NOME_FASE, F.INSMF FROM RESPFASELIC R JOIN DESFOR F ON F.CODIF = R.CODIF "
                          "WHERE R.DB = :DB AND R.NUMLIC = :NUMLIC AND F.CODTIP IN ('2', '02') AND "
                          "LOWER(R.NOME_FASE) LIKE :FASE ORDER BY R.NOME_FASE, R.CODIF");
}

QString TDMLayoutLicitacao::JoinsDotacao() {
    // Expects an alias P with DB and FICHA. These are inner joins, so an item whose budget sheet,
    // entity or unit is not found disappears together with its amount.
    return QStringLiteral(
        "JOIN DESDIS D ON D.DB = P.DB AND D.FICHA = P.FICHA "
        "JOIN TABEMPRESA TE ON TE.EMPRESA = D.EMPRESA "
        "JOIN TABUNIDADE TU ON TU.PODER = D.PODER AND TU.ORGAO = D.ORGAO AND TU.UNIDADE = D.UNIDADE ");
}

QString TDMLayoutLicitacao::SqlEditalAnexos(bool qualquerCaixa) {
    // With qualquerCaixa a type stored as "pdf" is accepted too; otherwise only "PDF" matches.
    // EditalEAnexos relies on the limit to codes 32 and 33.
    return QStringLiteral("SELECT M.TITULO, D.NOME_ARQDIGITAL_TCE, M.CODIGO_TCE FROM DOCUMENTOS_RTF D "
                          "JOIN MODELO_RTF M ON M.CODIGO = D.TIPO WHERE D.DB = :DB AND D.NUMLIC = :NUMLIC "
                          "AND %1 = 'PDF' AND M.CODIGO_TCE IN (32, 33) ORDER BY D.PK_DOCUMENTOS_RTF")
        .arg(qualquerCaixa ? QStringLiteral("UPPER(D.TPARQDIGITAL)") : QStringLiteral("D.TPARQDIGITAL"));
}

// The other methods turn this text back with toInt, which gives 0 for anything that is not a
// number, so they must receive the key exactly as returned here.
QString TDMLayoutLicitacao::ChaveRegistro(TClientDataSet &ds) const {
    return ds.FieldByName(QStringLiteral("NUMLIC")).AsString();
}

QString TDMLayoutLicitacao::RotuloRegistro(TClientDataSet &ds) const {
    return ds.FieldByName(QStringLiteral("PROCLIC")).AsString();
}

std::optional<QString> TDMLayoutLicitacao::IdColareGravado(const QString &chave) {
    return TextoGravado(QStringLiteral("SELECT CODTCE FROM CADLIC WHERE DB = :DB AND NUMLIC = :NUMLIC"),
                        {{QStringLiteral("NUMLIC"), chave.toInt()}});
}

TArquivoPDFColare TDMLayoutLicitacao::PDFHomologacao(const QString &chave) {
    return ArquivoPDF(*DocumentosLicitacao(chave.toInt(), CodigoPDFHomologacao()));
}

// The id, the ENVIOTCE value and the time are set in one statement. With `autorizacao` the same id
// is also stored in AUTORIZACAO_TCE; without it that column keeps its value.
void TDMLayoutLicitacao::GravarIdProcesso(const QString &chave, const QString &id, const QString &envio,
                                          bool autorizacao) {
    Conexao()->ExecSQL(
        QStringLiteral("UPDATE CADLIC SET CODTCE = :ID, ENVIOTCE = :ENVIO, DTENVIO_TCE = :AGORA%1 "
                       "WHERE DB = :DB AND NUMLIC = :NUMLIC")
            .arg(autorizacao ? QStringLiteral(", AUTORIZACAO_TCE = :AUTORIZACAO") : QString()),
        {{QStringLiteral("ID"), id},
         {QStringLiteral("ENVIO"), envio},
         {QStringLiteral("AGORA"), Agora()},
         {QStringLiteral("DB"), DB()},
         {QStringLiteral("NUMLIC"), chave.toInt()},
         {QStringLiteral("AUTORIZACAO"), id}});
}

// Sends the documents in groups, each with its own rule for file names. Codes 7 and 32 share the
// prefix "EDITAL_", so only the document's key tells those names apart.
void TDMLayoutLicitacao::EnviarDocumentosEdital(int numlic, const QString &codigosPublicacao,
                                                bool editalAnexos) {
    EnviarDocumentosLicitacao(numlic, QStringLiteral("7"), true, [](int, int, const QString &chave) {
        return QStringLiteral("EDITAL_") + chave + ".PDF";
    });
    EnviarDocumentosLicitacao(numlic, codigosPublicacao, false, [](int linha, int, const QString &chave) {
        return QStringLiteral("PUBLICACAO_n%1_").arg(linha) + chave + ".PDF";
    });
    if (editalAnexos)
        EnviarDocumentosLicitacao(
            numlic, QStringLiteral("32, 33"), false, [](int, int codigo, const QString &chave) {
                return (codigo == 32 ? QStringLiteral("EDITAL_") : QStringLiteral("ANEXO_")) + chave + ".PDF";
            });
}

// When TCEMT_COD has no valid code, the error names the unit by its SIGLA so that the user can
// find it, and the caller gets nullopt and has to cope without a code.
std::optional<int> TDMLayoutLicitacao::UnidadeMedida(TClientDataSet &item) {
    const std::optional<int> codigo = CodUnidadeMedida(Texto(item, "TCEMT_COD"));
    if (!codigo)
        AdicionarErro(
            QStringLiteral("E"), QStringLiteral("Código de Medida do ZUV é inválido ou não foi informado."),
            QStringLiteral("Cadastro de Unidade de medida - Sigla ") + Texto(item, "SIGLA") +
                QStringLiteral(" do QUVA"),
            QStringLiteral("Acesse o menu \"Configurações > Correlacionar unidades de medida\", localize "
                           "a sigla com erro e faça a parametrização."));
    return codigo;
}

// Turns one row of SqlDotacoes into JSON and runs a further query for the balance of its FICHA at
// dataSaldo, so the cost grows with the number of rows.
TJson TDMLayoutLicitacao::Dotacao(TClientDataSet &d, const QDateTime &dataSaldo) {
    TJson o = TJson::object();
    o["codOrgao"] = Inteiro(d, "CODORGAO");
    o["codUnidadeOrcamentaria"] = Inteiro(d, "CODUNIDADE");
    o["codFuncao"] = Inteiro(d, "FUNCAO");
    o["codSubFuncao"] = Inteiro(d, "SUBFUNCAO");
    o["codPrograma"] = Inteiro(d, "PROGRAMA");
    o["naturezaAcao"] = Inteiro(d, "NATUREZAACAO");
    o["nroProjAtiv"] = Inteiro(d, "NROPROJATIV");
    o["naturezaDespesa"] = Inteiro(d, "NATUREZADESPESA");
    // A DESDOBRO that reads as zero means no subelement: the key is left out, not sent as 0.
    if (InteiroOuZero(Texto(d, "DESDOBRO")) != 0)
        o["subelemento"] = Inteiro(d, "DESDOBRO");
    o["codFonteRecursos"] = Inteiro(d, "CODFONTERECURSO");
    auto saldo = Abrir(kSqlSaldo,
                       {{QStringLiteral("FICHA"), Inteiro(d, "FICHA")}, {QStringLiteral("DATA"), dataSaldo}});
    // No row from the procedure counts as a balance of 0, so the key is present either way.
    o["saldoAtualDaDotacao"] = saldo->IsEmpty() ? TJson(0) : Numero(*saldo, "SALDO");
    o["valorASerUtilizado"] = Numero(d, "VALORASERUTILIZADO");
    return o;
}

// Lists the partners of supplier `codif` in a fixed order. A partner with missing data is still
// added, so the array has one entry per row read.
TJson TDMLayoutLicitacao::QuadroSocietario(int codif) {
    TJson socios = TJson::array();
    auto s =
        Abrir(QStringLiteral("SELECT S.CODIF_SOCIO, F.CODTIP, F.INSMF, S.CARGOSOCIO FROM DESFOR_SOCIOS S "
                             "JOIN DESFOR F ON F.CODIF = S.CODIF_SOCIO WHERE S.DB = :DB AND S.CODIF = :CODIF "
                             "ORDER BY S.CODIF_SOCIO"),
              {{QStringLiteral("CODIF"), codif}});
    for (s->First(); !s->Eof(); s->Next()) {
        TJson so = TJson::object();
        if (auto t = TipoDocumento(Texto(*s, "CODTIP")))
            so["codTipoDocumento"] = *t;
        so["numeroDocumento"] = Utf8(Texto(*s, "INSMF"));
        bool ok = false;
        const int cargo = Texto(*s, "CARGOSOCIO").trimmed().toInt(&ok);
        // CARGOSOCIO is text: "3" is sent as 3, while an empty text, "0" or a word leaves the key
        // out and reports an error that names the supplier.
        if (ok && cargo >= 1)
            so["codTipoParticipacao"] = cargo;
        else
            AdicionarErro(QStringLiteral("E"),
                          QStringLiteral("Não foi informado o tipo de participação do sócio"),
                          QStringLiteral("Falta informação do tipo de participação dos sócios (Cargo) no "
                                         "cadastro do fornecedor ") +
                              QString::number(codif),
                          QStringLiteral("Abra o cadastro do fornecedor e informe o \"Cargo do sócio\"."));
        socios.push_back(so);
    }
    return socios;
}

// An unrecognised kind leaves codTipoParecer out, whereas an unrecognised UF is sent as 0.
// ParecerRepetido compares the same fields, so a column added here belongs there as well.
TJson TDMLayoutLicitacao::Parecer(TClientDataSet &pa, const QString &registro) {
    TJson o = TJson::object();
    DataObrigatoria(o, "dataParecer", pa, "PARECERDT", registro);
    if (auto tipo = TCodigosDispensa::CodTipoParecer(Texto(pa, "PARECER").trimmed()))
        o["codTipoParecer"] = *tipo;
    o["numeroCpf"] = Utf8(Texto(pa, "INSMF"));
    o["numeroRegistroOrgaoDeClasse"] = Utf8(Texto(pa, "REGISTROORGAODECLASSE"));
    o["codUfRegistroOrgaoDeClasse"] = TCodigosDispensa::CodIbgeUF(Texto(pa, "UF")).value_or(0);
    return o;
}

// Tells whether an opinion with the same content was already seen, and records it in `lidos` if
// not. The caller must keep one set through the whole loop and start with an empty one for another
// bid.
bool TDMLayoutLicitacao::ParecerRepetido(TClientDataSet &pa, QSet<QString> &lidos) {
    QStringList partes;
    for (const char *campo : {"PARECERDT", "PARECER", "INSMF", "REGISTROORGAODECLASSE"}) {
        const TField f = pa.FieldByName(QLatin1String(campo));
        // The prefix separates null from text: null becomes "N", an empty text "V" and the text
        // "N" becomes "VN".
        partes << (f.IsNull() ? QStringLiteral("N") : QStringLiteral("V") + f.AsString());
    }
    // The UF is compared by the code that is sent, so two different unknown values both count as 0
    // and do not make opinions differ.
    partes << QString::number(TCodigosDispensa::CodIbgeUF(Texto(pa, "UF")).value_or(0));
    // A control character as separator keeps neighbouring fields apart: "ab" and "c" do not give
    // the same key as "a" and "bc".
    const QString chave = partes.join(QChar(0x1f));
    if (lidos.contains(chave))
        return true;
    lidos.insert(chave);
    return false;
}

// Each origin of funds gets its own copy of the complete `dotacoes`, which must be finished before
// the call. With two origins the same allocations appear twice.
TJson TDMLayoutLicitacao::Recursos(TClientDataSet &rec, const TJson &dotacoes) {
    TJson recursos = TJson::array();
    for (rec.First(); !rec.Eof(); rec.Next()) {
        TJson o = TJson::object();
        o["codOrigemRecurso"] = Inteiro(rec, "CODORIGEMRECURSO");
        o["dotacao"] = dotacoes;
        recursos.push_back(o);
    }
    return recursos;
}

TJson TDMLayoutLicitacao::EditalEAnexos(TClientDataSet &ea) {
    TJson docs = TJson::array();
    for (ea.First(); !ea.Eof(); ea.Next()) {
        TJson o = TJson::object();
        // Code 32 becomes 1 and anything else 2. That is exact only for rows limited to 32 and 33,
        // as SqlEditalAnexos does.
        o["codTipoEditalAnexos"] = Inteiro(ea, "CODIGO_TCE") == 32 ? 1 : 2;
        o["descricao"] = Utf8(Texto(ea, "TITULO"));
        o["idDocumentoPDF"] = Utf8(Texto(ea, "NOME_ARQDIGITAL_TCE"));
        docs.push_back(o);
    }
    return docs;
}
