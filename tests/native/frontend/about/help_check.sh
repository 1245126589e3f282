#!/usr/bin/env bash
# The help must name every page, option, button and menu item as the window shows it.
set -euo pipefail
help=$1

missing=0
while IFS= read -r caption; do
    [ -z "$caption" ] && continue
    grep -qF -- "$caption" "$help" || { echo "help does not name: $caption"; missing=1; }
done <<'CAPTIONS'
全般
ツリービュー
リストビュー
ツールバー
タブ
ヘッダ
プログレスバー
トラックバー
メニュー
バージョン情報
ツリービューの拡張を有効にする(T)
リストビューの拡張を有効にする(L)
ツールバーの拡張を有効にする(O)
タブの拡張を有効にする(B)
ヘッダの拡張を有効にする(D)
プログレスバーの拡張を有効にする(P)
トラックバーの拡張を有効にする(R)
シングルクリック(S)
終了時拡張スタイルをクリアする(C)
マウス位置で自動選択(M)
チェックボックスの表示(B)
1行全て選択状態(F)
グリッドラインの表示(G)
ヘッダの入れ替え(D)
1クリックで選択状態(1)
2クリックで選択状態(2)
アンダーライン選択状態(U)
アンダーライン表示(C)
フラットスクロールバー(S)
ヘッダの列幅自動調整(W)
自動調整する(T)
ヘッダを含めた自動調整する(I)
フラットボタン(F)
位置(L):
上
下
左
右
フラットセパレータ(S)
スムーズバー(S)
ツールチップ(T)
Web Page
E-Mail
OK
キャンセル
適用(A)
ヘルプ(H)
設定(S)...
バージョン情報(A)...
Windows の起動時に開始(W)
終了(X)
除外するプログラム(E)...
除外するプログラム
実行中のプログラムから追加(R)...
ExcludedPrograms
プログラムごとの機能(F)...
プログラムごとの機能
追加(A)...
編集(E)...
削除(X)
上へ(U)
下へ(N)
確認するプログラム(C)...
実行中のプログラムから選択(F)...
ツリービュー(T)
リストビュー(L)
ツールバー(O)
タブ(B)
ヘッダ(D)
プログレスバー(P)
トラックバー(R)
メニュー(M)
列幅自動調整(W)
(無効)
規則なし (すべての機能)
ProgramRules
ProgramRules=winefile.exe>TV,LV,TB,TC,HD,PB,TR,MENU,WIDTH
ProgramRules=*>|notepad.exe>LV,CLICK
動作状況(I)...
最新の情報に更新(R)
管理者として再起動(R)
/settings
/pause
/resume
/reload
/exit
Ctrl+Tab
ドキュメントファイルが見つかりません.
スタートアップにショートカットを作成できませんでした.
スタートアップのショートカットを削除できませんでした.
TOLVANI.lnk
TOLVANI.INI
CAPTIONS
exit $missing
