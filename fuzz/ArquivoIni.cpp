// The INI reader: any file reads without fault, and a write into it either raises the INI error or
// reads back as written while every other section keeps its values.
#include "FuzzComum.h"
#include "platform/Ansi.h"
#include "platform/IniFile.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

QString Caminho() {
    static QTemporaryDir pasta;
    return pasta.path() + QStringLiteral("/fuzz.ini");
}

// What a value written reads back as: trimmed, and unquoted when the whole of it is in quotes.
QString ComoLido(const QString &valor) {
    QString v = valor.trimmed();
    if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front())
        v = v.mid(1, v.size() - 2);
    return v;
}

// Texts Windows-1252 holds as they are (the file's code page turns the others into '?').
bool Representavel(const QString &s) {
    return FromAnsi(ToAnsi(s)) == s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    TEntradaFuzz in(data, size);
    // The first bytes are the value written, the rest the file.
    const int tamValor = in.Byte() % 16;
    QByteArray valorBruto;
    for (int i = 0; i < tamValor; ++i)
        valorBruto += char(in.Byte());
    const QString valor = QString::fromLatin1(valorBruto);
    {
        QFile f(Caminho());
        FUZZ_EXIGE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(in.Resto());
    }
    TIniFile ini(Caminho());
    const QStringList secoes = ini.ReadSections();
    QList<QStringList> valores;
    for (const QString &s : secoes) {
        valores << ini.ReadSectionValues(s);
        for (const QString &k : ini.ReadSection(s)) {
            (void)ini.ReadInteger(s, k, 0);
            (void)ini.ReadFloat(s, k, 0);
            (void)ini.ReadBool(s, k, false);
        }
    }
    const QString alvo = secoes.isEmpty() ? QStringLiteral("FUZZ") : secoes.first();
    try {
        ini.WriteString(alvo, QStringLiteral("CHAVE_FUZZ"), valor);
    } catch (const EIniFileException &) {
        return 0;
    }
    if (Representavel(valor))
        FUZZ_EXIGE(ini.ReadString(alvo, QStringLiteral("CHAVE_FUZZ"), QStringLiteral("<ausente>")) ==
                   ComoLido(valor));
    // The other sections (found by name: the first of a repeated name is the one read) are as they were.
    for (int i = 0; i < secoes.size(); ++i) {
        int primeira = 0;
        while (secoes[primeira].compare(secoes[i], Qt::CaseInsensitive) != 0)
            ++primeira;
        if (primeira == i && secoes[i].compare(alvo, Qt::CaseInsensitive) != 0)
            FUZZ_EXIGE(ini.ReadSectionValues(secoes[i]) == valores[i]);
    }
    return 0;
}
