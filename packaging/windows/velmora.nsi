; The Windows installer of Velmora. scripts/package-windows.sh defines VERSION (as the build
; has it), VERSION_QUAD (the same as four numbers), STAGE (the folder the program was
; installed into), FILES and UNFILES (its files, to install and to remove one by one), ICON
; and OUTPUT.
;
; Installed for all users (Program Files, HKLM) when run elevated, else for the user alone
; (the user's Programs folder, HKCU); /AllUsers and /CurrentUser choose, /S installs
; silently. It adds a Start menu entry, "Открыть в Velmora" on a folder's context menu,
; Velmora among the programs that open MP3 files, and an entry among the installed programs.
; The uninstaller removes exactly the files and keys that the installer wrote. The installer
; is a 64-bit program, as Velmora is.
Target amd64-unicode

!define PRODUCT "Velmora"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"
!define FOLDER_VERB_KEY "Software\Classes\Directory\shell\${PRODUCT}"
!define APPLICATION_KEY "Software\Classes\Applications\velmora.exe"
!define MP3_PROGID "${PRODUCT}.mp3"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_INSTDIR "${PRODUCT}"
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallMode"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INIT_TEXT_ALLUSERSNOTPOSSIBLE \
  "У вашей учётной записи нет прав, чтобы установить ${PRODUCT} для всех пользователей компьютера."
!include MultiUser.nsh
!include MUI2.nsh

Name "${PRODUCT}"
OutFile "${OUTPUT}"
SetCompressor /SOLID lzma
BrandingText "${PRODUCT} ${VERSION}"

VIProductVersion "${VERSION_QUAD}"
VIAddVersionKey /LANG=1049 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1049 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "FileDescription" "Установка ${PRODUCT}"
VIAddVersionKey /LANG=1049 "LegalCopyright" "Разработчики ${PRODUCT}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\velmora.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Запустить ${PRODUCT}"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Russian"

Function .onInit
  !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
  !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section "${PRODUCT}"
  !include "${FILES}"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\velmora.exe"

  WriteRegStr SHCTX "${FOLDER_VERB_KEY}" "" "Открыть в ${PRODUCT}"
  WriteRegStr SHCTX "${FOLDER_VERB_KEY}" "Icon" "$INSTDIR\velmora.exe"
  WriteRegStr SHCTX "${FOLDER_VERB_KEY}\command" "" '"$INSTDIR\velmora.exe" "%1"'

  ; "Open with" for MP3 files, without taking the files from the program that opens them.
  WriteRegStr SHCTX "${APPLICATION_KEY}" "FriendlyAppName" "${PRODUCT}"
  WriteRegStr SHCTX "${APPLICATION_KEY}\SupportedTypes" ".mp3" ""
  WriteRegStr SHCTX "${APPLICATION_KEY}\shell\open\command" "" '"$INSTDIR\velmora.exe" "%1"'
  WriteRegStr SHCTX "Software\Classes\${MP3_PROGID}" "" "Файл MP3"
  WriteRegStr SHCTX "Software\Classes\${MP3_PROGID}\DefaultIcon" "" "$INSTDIR\velmora.exe,0"
  WriteRegStr SHCTX "Software\Classes\${MP3_PROGID}\shell\open\command" "" \
    '"$INSTDIR\velmora.exe" "%1"'
  WriteRegStr SHCTX "Software\Classes\.mp3\OpenWithProgids" "${MP3_PROGID}" ""

  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "Разработчики ${PRODUCT}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\velmora.exe"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallMode" "$MultiUser.InstallMode"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" \
    '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" \
    '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  SectionGetSize 0 $0
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
  !include "${UNFILES}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"

  Delete "$SMPROGRAMS\${PRODUCT}.lnk"

  DeleteRegKey SHCTX "${FOLDER_VERB_KEY}"
  DeleteRegKey SHCTX "${APPLICATION_KEY}"
  DeleteRegKey SHCTX "Software\Classes\${MP3_PROGID}"
  DeleteRegValue SHCTX "Software\Classes\.mp3\OpenWithProgids" "${MP3_PROGID}"
  DeleteRegKey /ifempty SHCTX "Software\Classes\.mp3\OpenWithProgids"
  DeleteRegKey /ifempty SHCTX "Software\Classes\.mp3"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd
