#include "engine/game_info.h"
#include "rules/game_table.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextDocument>

#include <map>
#include <set>
#include <string>

namespace {

// The help file as the build copies it beside the programs, where the help window looks.
QString HelpPath() {
    return QStringLiteral(QUELLMOOR_BIN_DIR "/Qmoor.hlp");
}

QString ReadHelp(bool* ValidUtf8) {
    QFile File(HelpPath());
    if (!File.open(QIODevice::ReadOnly)) return {};
    QStringDecoder Decode(QStringDecoder::Utf8);
    QString Text = Decode(File.readAll());
    *ValidUtf8 = !Decode.hasError();
    return Text;
}

// The few entities the file may use in link texts.
QString Unescape(QString S) {
    S.replace("&#39;", "'").replace("&apos;", "'").replace("&quot;", "\"");
    S.replace("&lt;", "<").replace("&gt;", ">").replace("&amp;", "&");
    return S;
}

std::set<std::string> HelpKeys() {
    std::set<std::string> Keys;
    for (const Game_Info& G : GameTable) Keys.insert(G.HelpKey);
    return Keys;
}

QString TopicAnchor(const std::string& Key) {
    return QStringLiteral("<a name=\"%1\"></a>").arg(QString::fromStdString(Key));
}

class HelpFile : public testing::Test {
protected:
    static void SetUpTestSuite() { Text = new QString(ReadHelp(&Utf8)); }
    static void TearDownTestSuite() {
        delete Text;
        Text = nullptr;
    }

    // The contents topic: everything before the first game topic.
    static QString Contents() {
        qsizetype End = Text->size();
        for (const std::string& Key : HelpKeys()) {
            const qsizetype At = Text->indexOf(TopicAnchor(Key));
            if (At >= 0 && At < End) End = At;
        }
        return Text->left(End);
    }

    static inline QString* Text = nullptr;
    static inline bool Utf8 = false;
};

TEST_F(HelpFile, LiesBesideTheProgramsAsUtf8Html) {
    ASSERT_TRUE(QFile::exists(HelpPath())) << HelpPath().toStdString();
    EXPECT_TRUE(Utf8);
    EXPECT_TRUE(Text->startsWith("<!DOCTYPE html>"));
    EXPECT_TRUE(Text->contains("<meta charset=\"utf-8\">"));
}

TEST_F(HelpFile, OpensWithTheContentsTopic) {
    const qsizetype At = Text->indexOf("<a name=\"contents\"></a>");
    ASSERT_GE(At, 0);
    EXPECT_EQ(Text->indexOf("<a name=\"contents\"></a>", At + 1), -1);
    EXPECT_EQ(Text->indexOf("<a name=", 0), At) << "the contents anchor is the first anchor";
}

TEST_F(HelpFile, HasExactlyOneTopicPerHelpKey) {
    for (const std::string& Key : HelpKeys()) {
        EXPECT_EQ(Text->count(TopicAnchor(Key)), 1) << Key;
        // A topic is found by its exact key: letter case matters to the help window.
        const QString Anchors = QStringLiteral("name=\"%1\"").arg(QString::fromStdString(Key));
        EXPECT_EQ(Text->count(Anchors, Qt::CaseInsensitive), 1) << Key;
    }
}

TEST_F(HelpFile, ContentsLinkEveryGameToItsTopic) {
    static const QRegularExpression Link(R"re(<a href="#([^"]*)">([^<]*)</a>)re");
    std::multimap<QString, QString> Targets; // link text -> anchor
    for (const QRegularExpressionMatch& M : Link.globalMatch(Contents()))
        Targets.emplace(Unescape(M.captured(2)), M.captured(1));
    for (const Game_Info& G : GameTable) {
        const QString Name = QString::fromUtf8(G.Name);
        bool Found = false;
        auto [From, To] = Targets.equal_range(Name);
        for (auto It = From; It != To; ++It) Found = Found || It->second == G.HelpKey;
        EXPECT_TRUE(Found) << G.Name << " is not linked to #" << G.HelpKey;
    }
}

TEST_F(HelpFile, EveryLinkTargetExists) {
    static const QRegularExpression Href(R"re(href="#([^"]*)")re");
    static const QRegularExpression Name(R"re(<a name="([^"]*)"></a>)re");
    QSet<QString> Anchors;
    for (const QRegularExpressionMatch& M : Name.globalMatch(*Text)) Anchors.insert(M.captured(1));
    int Links = 0;
    for (const QRegularExpressionMatch& M : Href.globalMatch(*Text)) {
        ++Links;
        EXPECT_TRUE(Anchors.contains(M.captured(1))) << M.captured(1).toStdString();
    }
    EXPECT_GT(Links, GameCount);
    EXPECT_FALSE(Text->contains(QRegularExpression(R"re(href="(?!#))re")))
        << "links stay inside the file";
}

// The heading level of the block that the help window scrolls to for an anchor, searched as
// the text browser does (the block's own format first, then its fragments); -1 when the parsed
// document has no such anchor. An anchor that Qt attaches to any other block would open the
// topic a paragraph away from its title.
int AnchorHeading(const QTextDocument& Doc, const QString& Name) {
    for (QTextBlock B = Doc.begin(); B.isValid(); B = B.next()) {
        if (B.charFormat().anchorNames().contains(Name)) return B.blockFormat().headingLevel();
        for (auto It = B.begin(); !It.atEnd(); ++It)
            if (It.fragment().charFormat().anchorNames().contains(Name))
                return B.blockFormat().headingLevel();
    }
    return -1;
}

TEST_F(HelpFile, EveryTopicOpensAtItsHeading) {
    QTextDocument Doc;
    Doc.setHtml(*Text);
    EXPECT_EQ(AnchorHeading(Doc, "contents"), 1);
    for (const std::string& Key : HelpKeys())
        EXPECT_EQ(AnchorHeading(Doc, QString::fromStdString(Key)), 2) << Key;
}

} // namespace
