/*
 * Keeps one replaceable text callback for the whole process and answers each lookup through it.
 */
#include "chess/CKQICLang.h"

namespace {
TKQICTextSource& source() {
  static TKQICTextSource s;
  return s;
}
}  // namespace

void set_ICLangSource(TKQICTextSource src) { source() = std::move(src); }

QString ic_LangText(const QString& key) {
  const TKQICTextSource& s = source();
  return s ? s(key) : QString();
}
