#pragma once
// The surroundings of a chess test: a language dictionary whose texts are "<KEY>" unless
// the test gives one, a temporary record folder, a scripted save dialog and question box,
// and a log of the messages shown. Installed for the life of the object.

#include <QHash>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "chess/CKQICQiPu.h"
#include "core/CKQCoreServices.h"
#include "platform/CKQIniFile.h"
#include "resources/CKQGOLangDic.h"

class TKQICFakeHost : public TKQIChsRecordHost, public TKQCoreDefaults {
 public:
  explicit TKQICFakeHost(const QHash<QString, QString>& texts = {})
      : prev(TKQChessRecordHost::host()) {
    QString ini, section;
    for (const auto& [sec, key] : TKQGOLangDic::all_Keys()) {
      if (sec != section) ini += QLatin1Char('[') + (section = sec) + QStringLiteral("]\n");
      ini += key + QLatin1Char('=') + texts.value(key, QLatin1Char('<') + key + QLatin1Char('>')) +
             QLatin1Char('\n');
    }
    dic = std::make_unique<TKQGOLangDic>(TKQIniFile::fromText(ini));
    KQSetCoreServices(this);
    set_Host(this);
  }
  ~TKQICFakeHost() override {
    KQSetCoreServices(nullptr);
    set_Host(prev);
  }

  const TKQGOLangDic& LANG_DIC() const override { return *dic; }
  void Show_KQFMsgDlg(const QString& text) override { shown.append(text); }
  QString get_QiPuRtPath_CChs() override { return dir.path() + QStringLiteral("/cc/"); }
  QString get_QiPuRtPath_IChs() override { return dir.path() + QStringLiteral("/ic/"); }
  QString ask_SaveFileName(const QString& folder, const QString& filter, const QString& defExt,
                           const QString& proposedName) override {
    asked.append(folder + QLatin1Char('|') + filter + QLatin1Char('|') + defExt + QLatin1Char('|') +
                 proposedName);
    return chosen;
  }
  int Show_SSFMsgDlg_UsSure(const QString& text, int seconds) override {
    questions.append(text + QLatin1Char('|') + QString::number(seconds));
    return answer;
  }

  QTemporaryDir dir;
  QStringList shown, asked, questions;
  QString chosen;  // the save dialog's answer (empty: cancelled)
  int answer = 1;  // the question box's answer

 private:
  std::unique_ptr<TKQGOLangDic> dic;
  TKQChessRecordHost* prev;
};
