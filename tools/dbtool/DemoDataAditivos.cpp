// The terms of the demo city hall's contracts, each of a contract already sent to the court: an
// amendment (an increase of the auction's item) and an apostille of contract 0025/21, and the
// termination of contract 0026/21 with its liquidation, each with its documents and publication.
#include "DemoComum.h"

namespace demo {

namespace {

// A PDF header, a comment line and the end marker, with no pages or objects: enough to fill
// ARQDIGITAL, but a viewer has nothing to show.
const QByteArray kPdf("%PDF-1.4\n% documento de demonstração\n%%EOF\n");

// Writes a contract with fixed dates and a value of 7000 and returns its key, which the terms
// need. The two scalar lookups read DESFOR and CADLICITACAO, so those rows have to be there before
// this runs.
qint64 Contrato(TFDConnection &c, const char *codigo, int seqtce, const QString &objeto) {
    const qint64 pk = NewPk(c);
    Insert(c, "CONTRATOS",
           {{"PK_CONTRATOS", pk},
            {"CODIGO", QLatin1String(codigo)},
            {"EMPRESA", kEntidadePrincipal},
            {"CODIF", 2},
            {"FK_CODIF", c.ExecSQLScalar(QStringLiteral("SELECT PK_DESFOR FROM DESFOR WHERE CODIF = 2"))},
            {"NUMLIC", 6601},
            {"FK_CADLICITACAO", c.ExecSQLScalar(QStringLiteral(
                                    "SELECT PK_CADLICITACAO FROM CADLICITACAO WHERE NLICITACAO = 6601"))},
            {"ANO", "2021"},
            {"DTASSI", QDate(2021, 4, 1)},
            {"VIGENI", QDate(2021, 4, 1)},
            {"VIGENF", QDate(2021, 12, 31)},
            {"VALCON", Cur(Currency::FromInt(7000))},
            {"OBJETO", objeto},
            {"SEQTCE", seqtce},
            {"ENVIOU_TCE", "I"},
            {"DTENVIO_TCE", QDateTime(QDate(2021, 4, 5), QTime(10, 0))}});
    return pk;
}

// A term's document and its publication's, of the models given.
void Documentos(TFDConnection &c, const char *contrato, const char *termo, int modelo, int modeloPublicacao) {
    // The two rows differ only in their key and in TIPO, which has to be the CODIGO of a model
    // inserted by FillContabilAditivos. CHAVE and TERMO link by text, so they must be spelled as
    // in the term's own row.
    for (int tipo : {modelo, modeloPublicacao})
        Insert(c, "DOCUMENTOS_RTF",
               {{"PK_DOCUMENTOS_RTF", NewPk(c)},
                {"TIPO", tipo},
                {"CHAVE", QLatin1String(contrato)},
                {"TERMO", QLatin1String(termo)},
                {"TPARQDIGITAL", "PDF"},
                {"ARQDIGITAL", kPdf}});
}

// The contract is given both by key and by code, and the two must name the same one. The amendment
// and the termination pass type A, the apostille P.
void Publicacao(TFDConnection &c, qint64 contrato, const char *codigo, const char *termo, const char *tipo,
                const QDate &data) {
    Insert(c, "CONTRATOS_PUBLICACOES",
           {{"FK_CONTRATOS", contrato},
            {"CONTRATO", QLatin1String(codigo)},
            {"TERMO", QLatin1String(termo)},
            {"TIPO", QLatin1String(tipo)},
            {"DTPUB", data},
            {"VEICPUB", 1},
            {"DESCR", QStringLiteral("Extrato publicado no Diário Oficial")}});
}

} // namespace

// The second parameter is ignored: the dates stay in 2021 whatever year the caller passes. Each
// contract goes in before its terms, because they use the key that Contrato returns.
void FillContabilAditivos(TFDConnection &c, int) {
    // The amendment and the apostille have the same CODIGO_TCE pair, 22 and 18, so only CODIGO
    // tells their models apart.
    const struct {
        int codigo;
        const char *titulo;
        int codigoTce;
    } modelos[] = {{9611, "Termo Aditivo", 22},          {9612, "Publicação do Aditivo", 18},
                   {9613, "Termo de Apostilamento", 22}, {9614, "Publicação do Apostilamento", 18},
                   {9615, "Termo de Rescisão", 23},      {9616, "Publicação da Rescisão", 19}};
    for (const auto &m : modelos)
        Insert(c, "MODELO_RTF",
               {{"CODIGO", m.codigo}, {"TITULO", QString::fromUtf8(m.titulo)}, {"CODIGO_TCE", m.codigoTce}});
    // The auction's item as first quoted: 380 at 1.75, now 400.
    c.ExecSQL(QStringLiteral("UPDATE CADPRO SET QUAN1 = 380, VAUN1 = 1.75 WHERE NUMLIC = 601"));

    const qint64 aditado = Contrato(c, "0025/21", 70100, QStringLiteral("Água mineral para as creches"));
    // The value follows from the item's change above: 400 less 380 is 20 more units, and 20 at
    // 1.75 make 35.
    Insert(c, "CONTRATOSADITAMENTO",
           {{"PK_CONTRATOSADITAMENTO", NewPk(c)},
            {"FK_CONTRATOS", aditado},
            {"CONTRATO", "0025/21"},
            {"TERMO", "00001/21"},
            {"DTLAN", QDate(2021, 6, 1)},
            {"DATAABERTURA", QDate(2021, 6, 1)},
            {"DATAENCERRAMENTO", QDate(2021, 12, 31)},
            {"TIPO_TCE", 1},
            {"TIPOHIST", QStringLiteral("ACRÉSCIMO")},
            {"VALOR", Cur(Currency::FromInt(35))}});
    Documentos(c, "0025/21", "00001/21", 9611, 9612);
    Publicacao(c, aditado, "0025/21", "00001/21", "A", QDate(2021, 6, 3));
    // The apostille takes the contract's next term number and a value of zero, so it adds nothing
    // to the 35 of the amendment.
    Insert(c, "CONTRATOSAPOSTILAMENTO",
           {{"PK_CONTRATOSAPOSTILAMENTO", NewPk(c)},
            {"FK_CONTRATOS", aditado},
            {"CONTRATO", "0025/21"},
            {"TERMO", "00002/21"},
            {"DTLAN", QDate(2021, 7, 1)},
            {"DATAABERTURA", QDate(2021, 7, 1)},
            {"DATAENCERRAMENTO", QDate(2021, 12, 31)},
            {"TIPOHIST", QStringLiteral("REAJUSTE")},
            {"VALOR", Cur(Currency::FromInt(0))}});
    Documentos(c, "0025/21", "00002/21", 9613, 9614);
    Publicacao(c, aditado, "0025/21", "00002/21", "P", QDate(2021, 7, 2));

    const qint64 rescindido = Contrato(c, "0026/21", 70101, QStringLiteral("Água mineral para o ginásio"));
    // The termination is kept on the contract row itself, so this update can only follow the call
    // that inserts the row.
    c.ExecSQL(
        QStringLiteral(
            "UPDATE CONTRATOS SET TIPOANU = '2', DTANULA = :D, NUMANU = '1/2021', "
            "CODMOTIVORESCISAOTCE = 1, CODTIPORESCISAOTCE = 1, LIQUIDADOANT = 0 WHERE PK_CONTRATOS = :PK"),
        {{"D", QDate(2021, 9, 30)}, {"PK", rescindido}});
    // This term has the date of DTANULA and no value. Its number 00000/00 is repeated in the
    // documents and the publication below, and the three must agree.
    Insert(c, "CONTRATOSADITAMENTO",
           {{"PK_CONTRATOSADITAMENTO", NewPk(c)},
            {"FK_CONTRATOS", rescindido},
            {"CONTRATO", "0026/21"},
            {"TERMO", "00000/00"},
            {"DTLAN", QDate(2021, 9, 30)}});
    Documentos(c, "0026/21", "00000/00", 9615, 9616);
    Publicacao(c, rescindido, "0026/21", "00000/00", "A", QDate(2021, 10, 1));
    // Kept because the settlement refers to it. Of the 900 committed in May 500 is settled, which
    // leaves 400 open when the contract ends.
    const qint64 despesa = NewPk(c);
    Insert(c, "DESPES",
           {{"PK_DESPES", despesa},
            {"PKEMP", 96031},
            {"FICHA", 101},
            {"NEMPG", 96031},
            {"DATAE", QDate(2021, 5, 3)},
            {"VADEM", Cur(Currency::FromInt(900))},
            {"TPEM", "GL"},
            {"CODIF", 2},
            {"NUMLIC", 6601},
            {"CONTRATO", "0026/21"},
            {"FK_CONTRATOS", rescindido}});
    Insert(c, "VIEWLIQ",
           {{"PK_VIEWLIQ", NewPk(c)},
            {"FK_DESPES", despesa},
            {"PKEMP", 96031},
            {"NUMSUB", 1},
            {"DATAE", QDate(2021, 5, 10)},
            {"VENCI", QDate(2021, 6, 10)},
            {"VADEM", Cur(Currency::FromInt(500))},
            {"VAORIGINAL", Cur(Currency::FromInt(500))},
            {"LOGIN", "demo"}});
}

} // namespace demo
