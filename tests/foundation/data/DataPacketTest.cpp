/*
 * Checks the XML packets a client dataset writes and reads, as text and as files. Some tests
 * compare the exact bytes or read a packet written by hand, which ties the format to something
 * outside the code, while others save one dataset and load it into a second to compare values,
 * nulls and pending changes. The rest feed in broken packets or make a save fail, and expect an
 * EDatabaseError with the previous data still in place. Each test builds its own datasets; only
 * the disk test changes state of the whole process, and it puts that back.
 */
#include "DataSetTestUtil.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <sys/resource.h>
#include <gtest/gtest.h>

namespace {
// Returns the message of the error a packet raises. A packet that loads gives a marker text
// instead, which fails the caller's prefix check.
QString packetError(const QByteArray &xml) {
    TClientDataSet ds;
    try {
        ds.LoadFromXml(xml);
    } catch (const EDatabaseError &e) {
        return e.Message();
    }
    return QStringLiteral("<no error>");
}

// Amounts are unwrapped and compared as Currency. Their types are asserted first, because reading
// a variant of another type as Currency could yield a converted or default amount. A failed ASSERT
// leaves only this helper, so the caller goes on to its next value.
void expectSameValue(const QVariant &a, const QVariant &b, const std::string &what) {
    if (a.userType() == qMetaTypeId<Currency>() || b.userType() == qMetaTypeId<Currency>()) {
        ASSERT_EQ(a.userType(), b.userType()) << what;
        EXPECT_EQ(a.value<Currency>(), b.value<Currency>()) << what;
    } else {
        EXPECT_EQ(a.isValid(), b.isValid()) << what;
        EXPECT_EQ(a, b) << what;
    }
}

// Pins the output byte for byte, including attribute order and the absence of line breaks.
TEST(DataPacket, WritesTheOldPacketLayout) {
    TClientDataSet ds;
    LoadRows(ds,
             {Fd("ID", TFieldType::ftInteger), Fd("NOME", TFieldType::ftString, 10),
              Fd("VALOR", TFieldType::ftCurrency), Fd("DATA", TFieldType::ftDate)},
             {{1, QStringLiteral("Ana & \"Zé\""), Money("10.5"), QDate(2026, 12, 15)},
              {2, QVariant(), QVariant(), QVariant()}});
    // A null is written by leaving its attribute out, so the second row has only its ID. Markup
    // characters and quotes are escaped, text is UTF-8, dates are eight digits, and 10.5 is not
    // padded to the four decimals its field declares.
    const QByteArray expected =
        "<?xml version=\"1.0\" standalone=\"yes\"?><DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
        "<FIELD attrname=\"ID\" fieldtype=\"i4\"/>"
        "<FIELD attrname=\"NOME\" fieldtype=\"string\" WIDTH=\"10\"/>"
        "<FIELD attrname=\"VALOR\" fieldtype=\"fixed\" DECIMALS=\"4\" WIDTH=\"18\"/>"
        "<FIELD attrname=\"DATA\" fieldtype=\"date\"/>"
        "</FIELDS><PARAMS/></METADATA><ROWDATA>"
        "<ROW ID=\"1\" NOME=\"Ana &amp; &quot;Z\xC3\xA9&quot;\" VALOR=\"10.5\" DATA=\"20261215\"/>"
        "<ROW ID=\"2\"/>"
        "</ROWDATA></DATAPACKET>";
    EXPECT_EQ(ds.SaveToXml(), expected);
}

// Saves a dataset with an edited, a deleted and an inserted row, loads it into another and
// compares the two. Undoing the changes in the copy then shows that the original values travelled
// too.
TEST(DataPacket, RoundTripKeepsTypesValuesNullsAndPendingChanges) {
    // Holds all 256 byte values, among them 0 and others XML cannot carry as plain characters.
    QByteArray blob;
    for (int i = 0; i < 256; ++i)
        blob.append(char(i));
    const QList<TFieldDef> defs = {
        Fd("S", TFieldType::ftString, 30), Fd("F", TFieldType::ftFixedChar, 3),
        Fd("I2", TFieldType::ftSmallint),  Fd("I4", TFieldType::ftInteger),
        Fd("I8", TFieldType::ftLargeint),  Fd("R", TFieldType::ftFloat),
        Fd("C", TFieldType::ftCurrency),   Fd("D", TFieldType::ftDate),
        Fd("T", TFieldType::ftTime),       Fd("TS", TFieldType::ftTimeStamp),
        Fd("B", TFieldType::ftBoolean),    Fd("M", TFieldType::ftMemo),
        Fd("BL", TFieldType::ftBlob),
    };
    const QVariant N;
    TClientDataSet ds;
    // The first row has extremes and awkward text, the second is null throughout, and the third is
    // there to be deleted.
    LoadRows(ds, defs,
             {{QStringLiteral("Ação <x> 'q' \"d\""), "AB", -32768, 2147483647, qlonglong(-9000000000LL), 0.1,
               Money("1234.5678"), QDate(2026, 12, 15), QTime(10, 11, 12, 345),
               QDateTime(QDate(2026, 12, 15), QTime(10, 11, 12, 5)), true,
               QStringLiteral("linha 1\r\nlinha 2 coração\tfim"), blob},
              {N, N, N, N, N, N, N, N, N, N, N, N, N},
              {"apagar", "X", 1, 2, qlonglong(3), -1.5e-7, Money("-0.0001"), QDate(1899, 12, 30), QTime(0, 0),
               QDateTime(QDate(2000, 2, 29), QTime(23, 59, 59)), false, QStringLiteral("€ e 漢字"),
               QByteArray()}});
    ds.FieldByName("S").SetRequired(true);
    // pending changes: one of each kind
    ds.First();
    ds.Edit();
    ds.FieldByName("C").SetAsString("0,5");
    ds.Post();
    // The last row is still the third one loaded, so Delete hits "apagar". The append has to
    // follow, or the new row would be the last.
    ds.Last();
    ds.Delete();
    ds.Append();
    ds.FieldByName("S").SetAsString(QStringLiteral("novo ç"));
    ds.Post();

    TClientDataSet back;
    back.LoadFromXml(ds.SaveToXml());
    ASSERT_EQ(back.FieldCount(), defs.size());
    for (int i = 0; i < defs.size(); ++i)
        EXPECT_EQ(back.FieldDefs()[i].DataType, defs[i].DataType) << defs[i].Name.toStdString();
    EXPECT_TRUE(back.FieldByName("S").Required());
    EXPECT_EQ(back.FieldDefs()[0].Size, 30);

    // Asserted rather than expected, because the loop below uses the positions of one dataset to
    // read the other.
    ASSERT_EQ(back.RecordCount(), ds.RecordCount());
    for (int r = 0; r < ds.RecordCount(); ++r)
        for (int f = 0; f < defs.size(); ++f)
            expectSameValue(back.RowValue(back.ViewRowId(r), f), ds.RowValue(ds.ViewRowId(r), f),
                            "row " + std::to_string(r) + " field " + defs[f].Name.toStdString());

    const auto a = ds.Delta(), b = back.Delta();
    ASSERT_EQ(b.size(), a.size());
    for (int i = 0; i < a.size(); ++i) {
        EXPECT_EQ(b[i].Status, a[i].Status);
        ASSERT_EQ(b[i].OldValues.size(), a[i].OldValues.size());
        for (int f = 0; f < a[i].OldValues.size(); ++f)
            expectSameValue(b[i].OldValues[f], a[i].OldValues[f], "old value " + std::to_string(f));
    }
    // Undoing drops the inserted row and restores the deleted one: 3 rows before and 3 after. The
    // count alone proves little, so the edited amount is checked as well.
    back.CancelUpdates();
    EXPECT_EQ(back.RecordCount(), 3);
    back.First();
    // Raw amounts count ten-thousandths, so 12345678 is 1234.5678, the value before the edit.
    EXPECT_EQ(back.FieldByName("C").AsCurrency(), Currency::FromRaw(12345678))
        << "the original row came back";
}

// Reads field kinds and row states the writer tests do not spell out. RowState 1 is the old
// version of a changed row and 8 its new version, 2 is a deleted row and 4 an inserted one.
TEST(DataPacket, ReadsAHandWrittenPacket) {
    const QByteArray xml = R"(<?xml version="1.0" standalone="yes"?>
<DATAPACKET Version="2.0">
  <METADATA>
    <FIELDS>
      <FIELD attrname="CODIGO" fieldtype="i4" required="true"/>
      <FIELD attrname="NOME" fieldtype="string.uni" WIDTH="80"/>
      <FIELD attrname="SIGLA" fieldtype="string" SUBTYPE="FixedChar" WIDTH="4"/>
      <FIELD attrname="SALDO" fieldtype="fixed" DECIMALS="2" WIDTH="15"/>
      <FIELD attrname="TAXA" fieldtype="r8" SUBTYPE="Money"/>
      <FIELD attrname="QUANDO" fieldtype="dateTime"/>
      <FIELD attrname="OBS" fieldtype="bin.hex" SUBTYPE="Text"/>
      <FIELD attrname="ATIVO" fieldtype="boolean"/>
    </FIELDS>
    <PARAMS CHANGE_LOG="1 0 4" LCID="1046"/>
  </METADATA>
  <ROWDATA>
    <ROW CODIGO="1" NOME="Prefeitura de Goiânia" SIGLA="PG  " SALDO="1500.25" TAXA="0.0125" QUANDO="20261215T10:11:12000" OBS="bGluaGEgMQ==" ATIVO="TRUE"/>
    <ROW RowState="1" CODIGO="2" NOME="Câmara" ATIVO="FALSE"/>
    <ROW RowState="8" CODIGO="2" NOME="Câmara Municipal" ATIVO="TRUE"/>
    <ROW RowState="2" CODIGO="3"/>
    <ROW RowState="4" CODIGO="4" NOME="Fundo"/>
  </ROWDATA>
</DATAPACKET>)";
    TClientDataSet ds;
    ds.LoadFromXml(xml);
    ASSERT_EQ(ds.FieldNames(),
              (QStringList{"CODIGO", "NOME", "SIGLA", "SALDO", "TAXA", "QUANDO", "OBS", "ATIVO"}));
    const QList<TFieldDef> &f = ds.FieldDefs();
    EXPECT_EQ(f[0].DataType, TFieldType::ftInteger);
    EXPECT_TRUE(f[0].Required);
    EXPECT_EQ(f[1].DataType, TFieldType::ftString);
    // The declared width of 80 bytes becomes a size of 40, at two bytes a character.
    EXPECT_EQ(f[1].Size, 40) << "string.uni widths count bytes";
    EXPECT_EQ(f[2].DataType, TFieldType::ftFixedChar);
    EXPECT_EQ(f[3].DataType, TFieldType::ftCurrency);
    EXPECT_EQ(f[3].Scale, 2);
    EXPECT_EQ(f[3].Precision, 15);
    EXPECT_EQ(f[4].DataType, TFieldType::ftCurrency);
    EXPECT_EQ(f[5].DataType, TFieldType::ftTimeStamp);
    EXPECT_EQ(f[6].DataType, TFieldType::ftMemo);
    EXPECT_EQ(f[7].DataType, TFieldType::ftBoolean);

    // Five ROW elements give three visible rows: code 1, the new version of code 2, and code 4.
    EXPECT_EQ(ds.RecordCount(), 3) << "the deleted row is hidden";
    ds.First();
    EXPECT_EQ(ds.FieldByName("NOME").AsString(), QStringLiteral("Prefeitura de Goiânia"));
    // The packet holds "PG" with two trailing blanks, which the fixed text field does not return.
    EXPECT_EQ(ds.FieldByName("SIGLA").AsString(), QStringLiteral("PG"));
    EXPECT_EQ(ds.FieldByName("SALDO").AsCurrency(), Currency::FromRaw(15002500));
    // 0.0125 is 125 ten-thousandths. The field is declared r8, but its Money subtype makes it an
    // exact amount.
    EXPECT_EQ(ds.FieldByName("TAXA").AsCurrency(), Currency::FromRaw(125));
    // The packet writes seconds and milliseconds run together: 12000 is 12 seconds and 000
    // milliseconds.
    EXPECT_EQ(ds.FieldByName("QUANDO").AsDateTime(), QDateTime(QDate(2026, 12, 15), QTime(10, 11, 12)));
    EXPECT_EQ(ds.FieldByName("OBS").AsString(), QStringLiteral("linha 1"));
    EXPECT_TRUE(ds.FieldByName("ATIVO").AsBoolean());
    ds.Next();
    EXPECT_EQ(ds.FieldByName("NOME").AsString(), QStringLiteral("Câmara Municipal"));
    EXPECT_EQ(ds.UpdateStatus(), TUpdateStatus::usModified);
    // The old value comes from the RowState 1 element that precedes the changed one.
    EXPECT_EQ(ds.FieldByName("NOME").OldValue(), QVariant(QStringLiteral("Câmara")));
    EXPECT_TRUE(ds.FieldByName("SALDO").IsNull());
    ds.Next();
    EXPECT_EQ(ds.UpdateStatus(), TUpdateStatus::usInserted);

    QList<TUpdateStatus> kinds;
    for (const auto &r : ds.Delta())
        kinds << r.Status;
    // The changed pair counts as a single entry, and the entries keep the order of the packet.
    EXPECT_EQ(kinds, (QList<TUpdateStatus>{TUpdateStatus::usModified, TUpdateStatus::usDeleted,
                                           TUpdateStatus::usInserted}));
}

// Byte E9 is é and 80 is € in windows-1252. E9 followed by a blank is not valid UTF-8, so the
// packet without a declared encoding cannot be read by XML's default. The € also tells
// windows-1252 from Latin-1, where 80 is a control character.
TEST(DataPacket, ReadsAnsiPacketsWithOrWithoutDeclaration) {
    const QByteArray body =
        "<DATAPACKET Version=\"2.0\"><METADATA><FIELDS><FIELD attrname=\"NOME\" fieldtype=\"string\" "
        "WIDTH=\"10\"/>"
        "</FIELDS><PARAMS/></METADATA><ROWDATA><ROW NOME=\"Jos\xE9 \x80\"/></ROWDATA></DATAPACKET>";
    for (const QByteArray &head :
         {QByteArray("<?xml version=\"1.0\" standalone=\"yes\"?>"),
          QByteArray("<?xml version=\"1.0\" encoding=\"windows-1252\" standalone=\"yes\"?>")}) {
        TClientDataSet ds;
        ds.LoadFromXml(head + body);
        EXPECT_EQ(ds.FieldByName("NOME").AsString(), QStringLiteral("José €")) << head.toStdString();
    }
}

TEST(DataPacket, BadPacketsRaiseWithTheReason) {
    // A sound beginning left open inside ROWDATA, so each case that uses it is wrong only in what
    // it appends.
    const QByteArray fields =
        "<DATAPACKET Version=\"2.0\"><METADATA><FIELDS><FIELD attrname=\"N\" fieldtype=\"i4\"/></FIELDS>"
        "<PARAMS/></METADATA><ROWDATA>";
    struct Case {
        QByteArray xml;
        const char *reason;
    };
    // The reasons are fragments of the message shown to the user, so rewording a message means
    // changing them here too.
    const Case cases[] = {
        {"", "conteúdo vazio"},
        {"<FOO/>", "o elemento raiz deve ser DATAPACKET, não FOO"},
        {"<DATAPACKET><METADATA><FIELDS></FIELDS></METADATA></DATAPACKET>", "nenhum campo definido"},
        {"<DATAPACKET><METADATA><FIELDS><FIELD attrname=\"A\" "
         "fieldtype=\"nested\"/></FIELDS></METADATA></DATAPACKET>",
         "tipo 'nested' do campo 'A' não suportado"},
        {"<DATAPACKET><METADATA><FIELDS><FIELD fieldtype=\"i4\"/></FIELDS></METADATA></DATAPACKET>",
         "campo sem nome"},
        {fields + "<ROW N=\"doze\"/></ROWDATA></DATAPACKET>", "valor 'doze' inválido para o campo 'N'"},
        {fields + "<ROW N=\"1\"></ROWDATA></DATAPACKET>", "XML malformado na linha 1"},
        {fields + "<ROW RowState=\"x\" N=\"1\"/></ROWDATA></DATAPACKET>", "RowState 'x' inválido"},
        {"texto qualquer", "XML malformado"},
        {fields + "<ROW N=\"1\"/><FIELD attrname=\"M\" fieldtype=\"i4\"/></ROWDATA></DATAPACKET>",
         "campo fora de FIELDS"},
    };
    for (const Case &c : cases) {
        const QString msg = packetError(c.xml);
        // Every failure needs the common prefix as well as its own reason, which also catches a
        // packet that was accepted.
        EXPECT_TRUE(msg.startsWith(QStringLiteral("Pacote de dados inválido: "))) << msg.toStdString();
        EXPECT_TRUE(msg.contains(QString::fromUtf8(c.reason))) << msg.toStdString();
    }
}

TEST(DataPacket, BadPacketLeavesTheDataSetAsItWas) {
    TClientDataSet ds;
    LoadRows(ds, {Fd("A", TFieldType::ftInteger)}, {{1}, {2}});
    // The root element is never closed. The two rows must survive, so a load may replace the
    // current data only once the packet has been read without error.
    EXPECT_THROW(ds.LoadFromXml("<DATAPACKET>"), EDatabaseError);
    EXPECT_TRUE(ds.Active());
    EXPECT_EQ(ds.RecordCount(), 2);
}

TEST(DataPacket, SavesAndLoadsFiles) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("dados.xml"));
    TClientDataSet ds;
    LoadRows(ds, {Fd("NOME", TFieldType::ftString, 10)}, {{QStringLiteral("Goiás")}});
    ds.SaveToFile(path);
    TClientDataSet back;
    back.LoadFromFile(path);
    EXPECT_EQ(back.FieldByName("NOME").AsString(), QStringLiteral("Goiás"));
    // A file that does not exist raises the same exception type as a bad packet, so callers need
    // only one handler.
    EXPECT_THROW(back.LoadFromFile(dir.filePath(QStringLiteral("nada.xml"))), EDatabaseError);
}
// A disk that fills up while the file is saved (no file of the process may grow past 64 bytes meanwhile):
// the save raises and the earlier file stays as it was, never a cut packet in its place.
TEST(DataPacket, ASaveTheDiskCutsShortRaisesAndKeepsTheEarlierFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("dados.xml"));
    TClientDataSet ds;
    LoadRows(ds, {Fd("NOME", TFieldType::ftString, 10)}, {{QStringLiteral("Goiás")}});
    ds.SaveToFile(path);
    QFile antigo(path);
    ASSERT_TRUE(antigo.open(QIODevice::ReadOnly));
    const QByteArray gravado = antigo.readAll();
    antigo.close();
    // The limit set below is 64 bytes. A longer earlier file shows that a packet of this kind
    // cannot fit under it.
    ASSERT_GT(gravado.size(), 64);

    rlimit antes{};
    ::getrlimit(RLIMIT_FSIZE, &antes);
    // By default SIGXFSZ ends the process when a write passes the limit. Ignored, the write fails
    // with an error that the save can report.
    const auto sinal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limite = antes;
    // Only the soft limit is lowered. The hard one stays, so the process may raise the soft limit
    // again without privileges.
    limite.rlim_cur = 64;
    ::setrlimit(RLIMIT_FSIZE, &limite);
    TClientDataSet outro;
    // Different rows from the first save, so an overwritten file could not pass for the earlier
    // one.
    LoadRows(outro, {Fd("NOME", TFieldType::ftString, 10)}, {{QStringLiteral("Anápolis")}, {QStringLiteral("Catalão")}});
    bool recusou = false;
    try {
        outro.SaveToFile(path);
    } catch (const EDatabaseError &e) {
        recusou = true;
        EXPECT_EQ(e.Message(), QString::fromUtf8("Não foi possível gravar o arquivo '%1'").arg(path));
    }
    ::setrlimit(RLIMIT_FSIZE, &antes);
    // The signal's handling is restored after the limit, so no write can meet the lowered limit
    // with the default action back in force.
    std::signal(SIGXFSZ, sinal);
    EXPECT_TRUE(recusou);
    // Opens the path again and reads whatever file is there now, which must match the first save
    // byte for byte.
    ASSERT_TRUE(antigo.open(QIODevice::ReadOnly));
    EXPECT_EQ(antigo.readAll(), gravado);
    // Hidden files are listed too, so a partly written temporary file left beside the target would
    // be found.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"dados.xml"}));
}
} // namespace
