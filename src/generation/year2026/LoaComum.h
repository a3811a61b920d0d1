#pragma once
// What the 2026 planning and payroll writers share: their entry points, the court entity-type code,
// the source-of-funds code, the law number, detail queries and the failure wrapper.
#include "generation/core/DmArqsBase.h"

#include <QVariantMap>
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

// Court entity-type code of a TABEMPRESA row ("01".."14"), "" for a type the court table does not map.
QString CodigoTipoEntidadeTCE(const QString &nome, const QVariant &tipo);
// The same rule as a SQL CASE over the TABEMPRESA alias `e` (NULL when unmapped).
QString SqlCodigoTipoEntidadeTCE(const QString &e);

// Three-digit source field: the group as an integer, then the code as "00" (or "00" for 869); the
// first three digits only, as the court reads them.
QString CodigoFonteLoa(const QVariant &grupo, const QVariant &codigo);
// Law number of LPP and LDO: the law read as an integer (0 when not a number) as "0000", then the last
// two digits of the law date's year; kept to the field's six digits.
QString NumeroLeiLoa(const QString &lei, const QDate &dataLei);
// Last two digits of a date's year ("" for a null date).
QString AnoLei(const QDate &data);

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
    QString s;
    for (const QString &c : campos)
        s += c;
    return s;
}

// Field of the current row as text ("" for NULL).
inline QString Campo(TClientDataSet *ds, const char *nome) {
    return ds->FieldByName(QLatin1String(nome)).AsString();
}
