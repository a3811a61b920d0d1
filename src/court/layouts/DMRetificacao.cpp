/*
 * Carries a request to rectify an earlier court send from its JSON body to its stored trace. The
 * body is built and sent first, because the table row and the audit text both take the id and
 * receipt that come back for the request. The row in COLARE_RETIFICACOES keeps a table name and a
 * key, TABELA_QUVA and CHAVE_QUVA, which tie the request to the procurement, contract, commitment
 * or contract term it concerns. The homologation list reads that pair back to find the record, and
 * the stored PDF is then fetched by the row's own ID.
 */
#include "court/layouts/DMRetificacao.h"

#include "model/ChaveTermoContrato.h"

#include "model/Usuario.h"
#include "platform/Ansi.h"

namespace {

constexpr int kTamanhoMotivo = 1024; // COLARE_RETIFICACOES.MOTIVO_RETIF

// Outer spaces are dropped, but empty text, a decimal or a number outside the int range raises
// EZuvError. The name is passed with its article ("o mês"), since it lands right after "para" in
// the message.
int Inteiro(const QString &texto, const QString &nome) {
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    if (!ok)
        throw EZuvError(QStringLiteral("\"%1\" não é um valor inteiro válido para %2.").arg(texto, nome));
    return n;
}

// Starts from the common texts and replaces just the ones that must name this request; a field not
// set here keeps its common wording.
TTextosLayout CriarTextos() {
    TTextosLayout t = TextosComunsLayout();
    t.MsgHomologacao =
        QStringLiteral("Erro inesperado na homologação dos envios da Solicitação de Retificação.");
    t.DetalheHomologacao =
        QStringLiteral("Ocorreu um erro inesperado ao tentar homologar os envios da Solicitação de "
                       "Retificação. O seguinte erro ocorreu:");
    t.TituloLeitor = QStringLiteral("Erros nas transmissão dos dados da Solicitação de Retificação.");
    t.PrefixoPDFHomologacao = QStringLiteral("HOMOLOG_DE_ENVIO_RETIFICAHOMOLOG_");
    t.PDFHomologacaoAusente =
        QStringLiteral("O PDF de Homologação não está vinculado à Solicitação de Retificação!");
    t.RotuloChavePDF = QStringLiteral("Chave Retificação: ");
    // Adds no key lines whatever the key: the audit text in InserirRetificacaoLogDB builds its
    // own, which depend on the table and not on the key alone.
    t.LinhasChaveLog = [](const QString &) { return QString(); };
    return t;
}

} // namespace

TDMRetificacao::TDMRetificacao(QObject *parent, TContextoLayoutColare contexto)
    : TDMLayoutColare(parent, std::move(contexto)) {}

const TTextosLayout &TDMRetificacao::Textos() const {
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays valid for callers.
    static const TTextosLayout t = CriarTextos();
    return t;
}

// A code other than 1 or 2 gives an empty string and raises nothing, so a caller can't count on
// having text to show.
QString TDMRetificacao::DescricaoTipoRetificacao(int tipo) {
    if (tipo == 1)
        return QStringLiteral("1 - Atualização");
    if (tipo == 2)
        return QStringLiteral("2 - Correção");
    return {};
}

// Both numbers are checked before the body is complete, so bad input raises and yields no partial
// JSON. The reason goes out trimmed but at full length; it is cut only when the row is saved.
QString TDMRetificacao::MontaJSON2019(const QString &ColareIdEnvio, const QString &TipoRetificacao,
                                      const QString &MotivoRetificacao) {
    bool ok = false;
    // The send's id is read as 64 bits: 3000000000 is accepted here, while Inteiro would refuse
    // anything above 2147483647.
    const qint64 id = ColareIdEnvio.trimmed().toLongLong(&ok);
    if (!ok)
        throw EZuvError(
            QStringLiteral("\"%1\" não é um valor inteiro válido para a chave do envio.").arg(ColareIdEnvio));
    TJson j = TJson::object();
    j["codTipoRetificacao"] = Inteiro(TipoRetificacao, QStringLiteral("o tipo de retificação"));
    j["idProcedimentoOuContrato"] = id;
    j["motivoRetificacao"] = MotivoRetificacao.trimmed().toStdString();
    return TColareJson::Escrever(j);
}

std::shared_ptr<const TJson> TDMRetificacao::EnviarJSON(const QString &URL, TRESTRequestMethod Metodo,
                                                const QString &JSON) {
    FJSONEnviado = JSON;
    // Clears the kept body on every way out, including an exception from EnviarCorpo. The member
    // therefore holds the JSON only while the request is running, and the result is already formed
    // when the destructor runs.
    struct TLimpa {
        QString &s;
        ~TLimpa() { s.clear(); }
    } limpa{FJSONEnviado};
    return EnviarCorpo(URL, Metodo, JSON, QStringLiteral("arquivo.id"));
}

void TDMRetificacao::SalvarRetificacao(const QString &Entidade, const QString &SPC_Envio,
                                       const QString &SLP_Envio, const QString &ColareIdEnvio,
                                       const QDateTime &DataEnvio, const QString &Mes, const QString &Ano,
                                       const QString &TipoRetificacao, const QString &MotivoRetificacao,
                                       const QString &ColareIdRetif, const QString &ReciboEnvioRetif,
                                       const QString &TabelaQUVA, const QString &ChaveQUVA) {
    // May be null; the row then gets empty user fields.
    const IUsuario *u = Usuario();
    // Day zero of a Delphi-style date, 30/12/1899, stands for "no date", as does an invalid value.
    // Either is stored as NULL, while 31/12/1899 would be kept as a real date.
    const bool semData = !DataEnvio.isValid() || DataEnvio.date() <= QDate(1899, 12, 30);
    // The parameter list is built before the statement runs, so an entity, month, year or type
    // that is not an integer raises and no row is inserted. Texts are converted first and cut
    // afterwards, so the limits of 1024, 40 and 30 count the converted characters. The missing
    // date is a null that still carries the date type.
    Conexao()->ExecSQL(
        QStringLiteral(
            "INSERT INTO COLARE_RETIFICACOES (ID, DB, EMPRESA, SIGLA_PRESTACAO, SIGLA_LAYOUT, ID_COLARE, "
            "DT_ENVIO, MES_RETIF, ANO_RETIF, TIPO_RETIF, MOTIVO_RETIF, ID_COLARE_RETIF, DT_ENVIO_RETIF, "
            "RECIBO_ENVIO_RETIF, TABELA_QUVA, CHAVE_QUVA, USUARIO_NOME, USUARIO_LOGIN) VALUES (0, :DB, "
            ":EMPRESA, :SPC, :SLP, :ID_COLARE, :DT_ENVIO, :MES, :ANO, :TIPO, :MOTIVO, :ID_RETIF, "
            ":DT_RETIF, :RECIBO, :TABELA, :CHAVE, :USUARIO_NOME, :USUARIO_LOGIN)"),
        {{QStringLiteral("DB"), DB()},
         {QStringLiteral("EMPRESA"), Inteiro(Entidade, QStringLiteral("a entidade"))},
         {QStringLiteral("SPC"), SPC_Envio},
         {QStringLiteral("SLP"), SLP_Envio},
         {QStringLiteral("ID_COLARE"), ColareIdEnvio},
         {QStringLiteral("DT_ENVIO"),
          semData ? QVariant(QMetaType(QMetaType::QDate)) : QVariant(DataEnvio.date())},
         {QStringLiteral("MES"), Inteiro(Mes, QStringLiteral("o mês"))},
         {QStringLiteral("ANO"), Inteiro(Ano, QStringLiteral("o ano"))},
         {QStringLiteral("TIPO"), Inteiro(TipoRetificacao, QStringLiteral("o tipo de retificação"))},
         // The court already holds the whole reason: the row keeps what its column can, a character
         // the database's code page has not as '?'.
         {QStringLiteral("MOTIVO"), NoWindows1252(MotivoRetificacao.trimmed()).left(kTamanhoMotivo)},
         {QStringLiteral("ID_RETIF"), ColareIdRetif},
         {QStringLiteral("DT_RETIF"), Agora()},
         {QStringLiteral("RECIBO"), ReciboEnvioRetif},
         {QStringLiteral("TABELA"), TabelaQUVA},
         {QStringLiteral("CHAVE"), ChaveQUVA},
         {QStringLiteral("USUARIO_NOME"), u ? NoWindows1252(u->Nome()).left(40) : QString()},
         {QStringLiteral("USUARIO_LOGIN"), u ? NoWindows1252(u->Login()).left(30) : QString()}});
}

void TDMRetificacao::InserirRetificacaoLogDB(const QString &ColareIdEnvio, const QString &Mes,
                                             const QString &Ano, const QString &TipoRetificacao,
                                             const QString &MotivoRetificacao, const QString &ColareIdRetif,
                                             const QString &ReciboEnvioRetif, const QString &descricaoLayout,
                                             const QString &TabelaQUVA, const QString &ChaveQUVA) {
    // Without an id for the request there is nothing to record, so the audit line is skipped
    // silently.
    if (ColareIdRetif.trimmed().isEmpty())
        return;
    const IUsuario *u = Usuario();
    const QString &br = kLineBreak;
    // Stays empty for a table not tested below, and the log then simply has no key lines.
    QString chaves;
    if (TabelaQUVA == QLatin1String("CADLIC"))
        chaves = QStringLiteral("Chave Licitação: ") + ChaveQUVA + br;
    else if (TabelaQUVA == QLatin1String("CONTRATOS"))
        chaves = QStringLiteral("Chave Contrato: ") + ChaveQUVA + br;
    else if (TabelaQUVA == QLatin1String("DESPES"))
        chaves = QStringLiteral("Chave Empenho: ") + ChaveQUVA + br;
    else if (TabelaQUVA == QLatin1String("CONTRATOSADITAMENTO") ||
             TabelaQUVA == QLatin1String("CONTRATOSAPOSTILAMENTO")) {
        // A term's key has three parts, contract;term;date: "00122024;1;2024-05-10" gives contract
        // 00122024, term 1 and date 2024-05-10. value() returns an empty string for a part that is
        // absent, so a shorter key still produces the three lines.
        const QStringList p = ChaveQUVA.split(QLatin1Char(';'));
        chaves = QStringLiteral("Contrato: ") + p.value(0) + br + QStringLiteral("Termo: ") + p.value(1) +
                 br + QStringLiteral("Data Termo: ") + p.value(2) + br;
    }
    // Unlike the table row, this text takes the names and the reason without cutting them to
    // column sizes. The time is read anew here, so it can differ slightly from the row's
    // DT_ENVIO_RETIF.
    const QString log =
        QStringLiteral("Usuário Login: ") + (u ? u->Login() : QString()) + br +
        QStringLiteral("Usuário Nome: ") + (u ? u->Nome() : QString()) + br + br +
        QStringLiteral("Layout: Solicitação de Retificação - ") + descricaoLayout + br +
        QStringLiteral("Tipo Envio: Solicitação de Retificação ") + br + QStringLiteral("Mes Envio: ") + Mes +
        br + QStringLiteral("Ano Envio: ") + Ano + br + QStringLiteral("Tipo de Retificação: ") +
        TipoRetificacao + br + QStringLiteral("Motivo de Retificação: ") + MotivoRetificacao.trimmed() + br +
        chaves + QStringLiteral("Data Envio: ") + Agora().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) +
        br + QStringLiteral("Chave Colare do envio a ser retificado: ") + ColareIdEnvio + br +
        QStringLiteral("Chave Colare da solicitação de retificação: ") + ColareIdRetif + br +
        QStringLiteral("Recibo de envio da solicitação de retificação: ") + ReciboEnvioRetif;
    GravarLogDB(QStringLiteral("INCLUIU"), QStringLiteral("COLARE_RETIFICACOES"), log);
}

// Each record join also tests TABELA_QUVA, so equal keys in different tables don't mix and the
// columns of the other tables stay null. Numeric keys are cast to text because CHAVE_QUVA is
// compared as text. A contract without CONTRATONUM shows the first four characters of its code:
// "00122024" gives "0012". The list must bring its own parentheses, as in ('10','11'), and holds
// the ids of the requests, not those of the sends being rectified.
QString TDMRetificacao::SqlVisualizaNaoHomologados(const QString &listaIds) const {
    // A term's key holds its date as yyyy-mm-dd; keys stored earlier as dd/mm/yyyy are found too.
    return QStringLiteral(
               "SELECT CAST('N' AS CHAR(1)) AS HOMOLOGAR, RET.ID, RET.SIGLA_PRESTACAO, RET.SIGLA_LAYOUT, "
               "RET.ID_COLARE, RET.DT_ENVIO, RET.MES_RETIF, RET.ANO_RETIF, RET.TIPO_RETIF, RET.MOTIVO_RETIF, "
               "RET.ID_COLARE_RETIF, RET.DT_ENVIO_RETIF, RET.RECIBO_ENVIO_RETIF AS RECIBO, RET.EMPRESA, "
               "CAST(RET.EMPRESA || ' - ' || COALESCE(E.NOME, '') AS VARCHAR(94)) AS EMPRESANOME, "
               // the process is the procurement's: a request of another table shows none
               "L.NUMLIC, L.PROCLIC, CASE WHEN L.NUMLIC IS NOT NULL THEN "
               "CAST(COALESCE(L.PROCESSO, '') || '/' || COALESCE(L.PROCESSO_ANO, '') AS VARCHAR(25)) END AS "
               "PROCESSOADMINISTRATIVO, "
               "C.CODIGO AS CONTRATO, "
               "COALESCE(C.CONTRATONUM, SUBSTRING(C.CODIGO FROM 1 FOR 4)) AS NUMERO_CONTRATO, "
               "C.DTASSI AS DATA_CONTRATO, D.PKEMP, D.NEMPG, D.DATAE AS DATA_EMPENHO, A.CONTRATO AS "
               "CONTRATO_ADT, "
               "A.TERMO, A.DTLAN AS DATA_TERMO "
               "FROM COLARE_RETIFICACOES RET "
               "LEFT JOIN TABEMPRESA E ON E.EMPRESA = RET.EMPRESA "
               "LEFT JOIN CADLIC L ON RET.TABELA_QUVA = 'CADLIC' AND L.DB = RET.DB AND "
               "CAST(L.NUMLIC AS VARCHAR(20)) = RET.CHAVE_QUVA "
               "LEFT JOIN CONTRATOS C ON RET.TABELA_QUVA = 'CONTRATOS' AND C.DB = RET.DB AND C.CODIGO = "
               "RET.CHAVE_QUVA "
               "LEFT JOIN DESPES D ON RET.TABELA_QUVA = 'DESPES' AND D.DB = RET.DB AND "
               "CAST(D.PKEMP AS VARCHAR(20)) = RET.CHAVE_QUVA") +
           JuncaoTermoRetificacaoSql(QStringLiteral("RET"), QStringLiteral("A")) +
           QStringLiteral(" WHERE RET.DB = :DB AND RET.ID_COLARE_RETIF IN %1 ORDER BY RET.ID").arg(listaIds);
}

// The row's own ID, not a court id: PDFHomologacao looks the row up by this same value.
QString TDMRetificacao::ChaveRegistro(TClientDataSet &ds) const {
    return ds.FieldByName(QStringLiteral("ID")).AsString();
}

TArquivoPDFColare TDMRetificacao::PDFHomologacao(const QString &chave) {
    TArquivoPDFColare r;
    r.Chave = chave;
    bool ok = false;
    const qint64 id = chave.trimmed().toLongLong(&ok);
    // A key that is not a number runs no query; the result goes back with just the key filled in.
    if (!ok)
        return r;
    auto q =
        Abrir(QStringLiteral("SELECT ID AS CHAVE, PDF_HOMOLOG_COLARE AS ARQDIGITAL FROM COLARE_RETIFICACOES "
                             "WHERE DB = :DB AND ID = :ID"),
              {{QStringLiteral("ID"), id}});
    return ArquivoPDF(*q);
}
