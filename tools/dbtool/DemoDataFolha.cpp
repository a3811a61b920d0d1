#include "DemoComum.h"
#include "DemoDataAnterior.h"

#include <algorithm>
#include <iterator>

namespace demo {

// The payroll commitments of March (and the few that the payroll file leaves out), on personnel
// allocations of three entities. The commitments the payroll system issued itself carry its control
// id (FOLHA_CTRL_ID, see the payroll database's demo; offset per exercise, BaseFolhaExercicio); the
// pension fund's and the council's are issued by hand.
void FillContabilFolha(TFDConnection &c, int ano) {
    struct TDotacao {
        int ficha, empresa;
        const char *codlo, *elemento, *desdobro;
    };
    const TDotacao dotacoes[] = {
        {7001, 1, "0200201", "11", "01"},                                   // civil staff salaries
        {7002, 1, "0200201", "13", "02"},                                   // employer's contributions
        {7003, 1, "0200201", "04", "00"},                                   // fixed-term contracts
        {7004, 2, "0100101", "11", "01"}, {7005, 3, "0201001", "01", "00"}, // retirement pensions
    };
    for (const TDotacao &d : dotacoes) {
        const QString codlo = QString::fromLatin1(d.codlo);
        const QVariant pkUnidade = c.ExecSQLScalar(
            QStringLiteral("SELECT PK_TABUNIDADE FROM TABUNIDADE WHERE DB = :DB AND CODLO = :C"),
            {{QStringLiteral("DB"), kDb}, {QStringLiteral("C"), codlo}});
        const QString elemento = QString::fromLatin1(d.elemento);
        const QString desdobro = QString::fromLatin1(d.desdobro);
        Insert(c, "DESDIS",
               {{"PK_DESDIS", NewPk(c)},
                {"FICHA", d.ficha},
                {"EMPRESA", d.empresa},
                {"EXTRA", "N"},
                {"PODER", codlo.left(2)},
                {"ORGAO", codlo.mid(2, 3)},
                {"UNIDADE", codlo.mid(5, 2)},
                {"CODLO", codlo},
                {"FK_TABUNIDADE", pkUnidade},
                {"PROGRAMA", "0001"},
                {"FUNCAO", "04"},
                {"SUBFUNCAO", "122"},
                {"PROJATIV", "2001"},
                {"CATEGORIA", "3"},
                {"GRUPO", "1"},
                {"MODALIDADE", "90"},
                {"ELEMENTO", elemento},
                {"DESDOBRO", desdobro},
                {"CATEC", "3.1.90." + elemento + "." + desdobro},
                // 2018 keeps the sources of its time: group 1, code 00
                {"FONGRUPO", ano == 2018 ? "1" : "100"},
                {"FONCODIGO", ano == 2018 ? "00" : "0000"},
                {"VINGRUPO", "100"},
                {"VINCODIGO", "000000"},
                {"DOTAC", Cur(Currency::FromInt(2500000))},
                {"CREDITO", "OR"},
                {"RPROC", "N"}});
    }

    struct TEmpenho {
        int numero, ficha;
        QDate data;
        const char *valor;
        QVariant controleFolha; // the payroll system's control id, when it issued the commitment
        const char *tipo;
        int anulado; // the commitment an annulment reduces
    };
    const QVariant semControle(QMetaType(QMetaType::Int));
    const TEmpenho empenhos[] = {
        // reported in March, in number order
        {9001, 7001, QDate(ano, 3, 5), "185432.17", 1, "OR", 0},
        {9002, 7002, QDate(ano, 3, 5), "41230.55", 2, "OR", 0},
        {9003, 7003, QDate(ano, 3, 10), "23900.00", semControle, "OR", 0},
        {9004, 7004, QDate(ano, 3, 6), "38750.40", semControle, "OR", 0},
        {9005, 7005, QDate(ano, 3, 20), "12345.67", semControle, "OR", 0},
        // left out: another month, a value of zero, an annulment
        {9006, 7001, QDate(ano, 2, 5), "180000.00", 3, "OR", 0},
        {9007, 7001, QDate(ano, 3, 25), "0.00", semControle, "OR", 0},
        {9008, 7001, QDate(ano, 3, 28), "-1000.00", semControle, "AN", 9001},
    };
    for (const TEmpenho &e : empenhos) {
        const TDotacao &d = *std::find_if(std::begin(dotacoes), std::end(dotacoes),
                                          [&](const TDotacao &x) { return x.ficha == e.ficha; });
        const Currency valor = *Currency::Parse(QString::fromLatin1(e.valor));
        QVariantMap row{
            {"PK_DESPES", NewPk(c)},
            {"PKEMP", e.numero},
            {"FICHA", e.ficha},
            {"NEMPG", e.anulado ? e.anulado : e.numero},
            {"DATAE", e.data},
            {"VADEM", Cur(valor)},
            {"VAORIGINAL", Cur(valor)},
            {"TPEM", e.tipo},
            {"CATEGORIA", "3"},
            {"GRUPO", "1"},
            {"MODALIDADE", "90"},
            {"ELEMENTO", d.elemento},
            {"DESDOBRO", d.desdobro},
            {"CATEC", QStringLiteral("3.1.90.%1.%2").arg(d.elemento, d.desdobro)},
            {"REFFOLHA", QStringLiteral("%1/%2").arg(e.data.month(), 2, 10, QChar('0')).arg(ano)},
            {"FOLHA_CTRL_ID", e.controleFolha.isNull()
                                  ? e.controleFolha
                                  : QVariant(e.controleFolha.toInt() + BaseFolhaExercicio(ano))},
            {"PRODU",
             QStringLiteral("Folha de pagamento de %1/%2").arg(e.data.month(), 2, 10, QChar('0')).arg(ano)}};
        if (e.anulado)
            row.insert(QStringLiteral("PKEMPA"), e.anulado);
        Insert(c, "DESPES", row);
    }
}

} // namespace demo
