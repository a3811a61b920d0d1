// The dataset filter expression: any text set as a filter on a dataset of every field kind either
// raises the dataset's error or filters the rows; counting, navigating and turning it off then work.
#include "FuzzComum.h"
#include "foundation/data/DataSetTestUtil.h"

namespace {

void Carrega(TClientDataSet &ds) {
    const QList<TFieldDef> defs = {
        Fd("ID", TFieldType::ftInteger),     Fd("NOME", TFieldType::ftString, 20),
        Fd("VALOR", TFieldType::ftCurrency), Fd("DATA", TFieldType::ftDate),
        Fd("HORA", TFieldType::ftTimeStamp), Fd("ATIVO", TFieldType::ftBoolean),
        Fd("TAXA", TFieldType::ftFloat),     Fd("OBS", TFieldType::ftMemo)};
    ds.BeginLoad(defs);
    ds.AppendLoadedRow({1, QStringLiteral("Ana"), QVariant::fromValue(Currency::FromInt(10)),
                        QDate(2026, 1, 31), QDateTime(QDate(2026, 1, 31), QTime(10, 0)), true, 1.5,
                        QStringLiteral("a'b")});
    ds.AppendLoadedRow({2, QStringLiteral("JOÃO"), QVariant::fromValue(Currency::FromInt(-3)),
                        QDate(2025, 12, 1), QVariant(), false, 0.0, QString()});
    ds.AppendLoadedRow(
        {3, QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()});
    ds.EndLoad();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    TEntradaFuzz in(data, size);
    const TFilterOptions opcoes = in.Byte() & 3;
    TClientDataSet ds;
    Carrega(ds);
    ds.SetFilterOptions(opcoes);
    try {
        ds.SetFilter(in.TextoResto());
        ds.SetFiltered(true);
        const int n = ds.RecordCount();
        FUZZ_EXIGE(n >= 0 && n <= 3);
        int vistos = 0;
        for (ds.First(); !ds.Eof(); ds.Next())
            ++vistos;
        FUZZ_EXIGE(vistos == n);
    } catch (const EZuvError &) {
        // a bad filter is the dataset's error; the rows stay whole
    }
    ds.SetFiltered(false);
    FUZZ_EXIGE(ds.RecordCount() == 3);
    return 0;
}
