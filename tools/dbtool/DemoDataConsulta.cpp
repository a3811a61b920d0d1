// The consultation of sent data: biddings sent to the court in the exercise and in the previous one,
// so the lists, their reports and the maintenance (with the previous exercise's keys and the import
// of bidding keys of earlier years) show rows.
#include "DemoComum.h"

#include <QDate>

namespace demo {

void FillContabilConsulta(TFDConnection &c, int ano) {
    const int emp = kEntidadePrincipal;
    const QString a = QString::number(ano), aa = a.right(2);
    // A modality of the exercise for the electronic auction of the monthly files (code 2).
    Insert(c, "MODLICANO", {{"PK_MODLICANO", NewPk(c)}, {"CODMOD", 2}, {"EMPRESA", emp}, {"ANOMOD", a}});
    const struct {
        int numlic, mes;
        const char *proc, *objeto, *criterio, *chave;
        bool enviada;
    } lics[] = {
        {30, 2, "000030/", "Aquisição de medicamentos da farmácia básica", "MENOR PRECO UNITARIO",
         "LIC-%1-0030", true},
        {31, 3, "000031/", "Gêneros alimentícios da merenda escolar", "MENOR PRECO GLOBAL", "LIC-%1-0031",
         true},
        {32, 3, "000032/", "Material de expediente das secretarias", "MAIOR DESCONTO", nullptr, false},
    };
    for (const auto &l : lics) {
        const QDate data(ano, l.mes, 10);
        Insert(c, "CADLIC",
               {{"PK_CADLIC", NewPk(c)},
                {"NUMLIC", l.numlic},
                {"EMPRESA", emp},
                {"PROCLIC", QLatin1String(l.proc) + aa},
                {"PROCESSO", QString::number(l.numlic * 10)},
                {"PROCESSO_ANO", a},
                {"ANO", a},
                {"NUMPRO", l.numlic},
                {"CODMOD", 2},
                {"ANOMOD", a},
                {"MODLIC", "PE01"},
                {"DATAE", data},
                {"DTENV", data.addDays(5)},
                {"DISCR", QString::fromUtf8(l.objeto)},
                {"DISCR7", QLatin1String(l.criterio)},
                {"CODTCE", l.chave ? QVariant(QString::fromLatin1(l.chave).arg(ano)) : QVariant()},
                {"ENVIOTCE", l.enviada ? QVariant(QStringLiteral("L1")) : QVariant()},
                {"DTENVIO_TCE", l.enviada ? QVariant(data.addDays(12)) : QVariant()}});
    }
    // A bidding of the previous exercise kept in this one, its keys not yet copied: "Importar".
    if (ano == 2026) {
        Insert(c, "MODLICANO",
               {{"PK_MODLICANO", NewPk(c)}, {"CODMOD", 2}, {"EMPRESA", emp}, {"ANOMOD", "2025"}});
        Insert(c, "CADLIC",
               {{"PK_CADLIC", NewPk(c)},
                {"NUMLIC", 33},
                {"EMPRESA", emp},
                {"PROCLIC", "000031/25"},
                {"ANO", "2025"},
                {"CODMOD", 2},
                {"ANOMOD", "2025"},
                {"MODLIC", "PE01"},
                {"DATAE", QDate(2025, 3, 10)},
                {"DISCR", QString::fromUtf8("Gêneros alimentícios da merenda escolar")}});
    }
}

} // namespace demo
