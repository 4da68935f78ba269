<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Boxes</name>
    <message>
        <source>Schemes (*.ob *.OB *.Ob *.oB)</source>
        <translation>Схемы (*.ob *.OB *.Ob *.oB)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Не сохранять</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Перезаписать</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Сохранить &amp;как</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>&amp;Позже</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Edits schemes: bitmap pictures from a library joined by three-segment links.</source>
        <translation>Редактирует схемы: растровые картинки из библиотеки, соединённые линиями из трёх отрезков.</translation>
    </message>
    <message>
        <source>Works in DIR: the library file Bmp.txt, its pictures and a Save with no location are looked up there, as if the editor were started in DIR.</source>
        <translation>Работать в DIR: файл библиотеки Bmp.txt, его картинки и «Сохранить» без места ищутся там, как если бы редактор был запущен в DIR.</translation>
    </message>
    <message>
        <source>Works in the user&apos;s own library, $XDG_DATA_HOME/scheme-editor/library (by default ~/.local/share/scheme-editor/library); made from the sample library when it is missing.</source>
        <translation>Работать в собственной библиотеке пользователя, $XDG_DATA_HOME/scheme-editor/library (по умолчанию ~/.local/share/scheme-editor/library); если её нет, она создаётся из библиотеки-образца.</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Показать эту справку и выйти.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Показать версию и выйти.</translation>
    </message>
    <message>
        <source>Opens the pair of FILE, its .ob or .lin file, as Open does.</source>
        <translation>Открыть пару файла FILE (его файл .ob или .lin), как это делает «Открыть».</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [FILE]</source>
        <translation>Использование: %1 [параметры] [FILE]</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>лишний аргумент «%1».</translation>
    </message>
    <message>
        <source>--library and --user-library name two folders; give one.</source>
        <translation>--library и --user-library называют две папки; укажите одну.</translation>
    </message>
    <message>
        <source>--library is given more than once.</source>
        <translation>--library указан больше одного раза.</translation>
    </message>
    <message>
        <source>the sample library is not installed at %1</source>
        <translation>библиотека-образец не установлена в %1</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>не удаётся создать папку %1</translation>
    </message>
    <message>
        <source>cannot copy the sample library %1 into %2</source>
        <translation>не удаётся скопировать библиотеку-образец %1 в %2</translation>
    </message>
    <message>
        <source>cannot make the library folder %1</source>
        <translation>не удаётся создать папку библиотеки %1</translation>
    </message>
    <message>
        <source>no library folder is given</source>
        <translation>папка библиотеки не указана</translation>
    </message>
    <message>
        <source>the library folder %1 does not exist</source>
        <translation>папки библиотеки %1 нет</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 — не папка</translation>
    </message>
    <message>
        <source>cannot enter the library folder %1</source>
        <translation>не удаётся войти в папку библиотеки %1</translation>
    </message>
    <message>
        <source>cannot tell the user&apos;s library folder: HOME is not set</source>
        <translation>нельзя узнать папку библиотеки пользователя: HOME не задан</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>неизвестный параметр «%1».</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>нет значения после «%1».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>лишнее значение после «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>неизвестные параметры: %1.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Параметры:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Аргументы:</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>View Grid</source>
        <translation>Сетка</translation>
    </message>
    <message>
        <source>Shows or hides the grid of dots</source>
        <translation>Показывает или прячет сетку точек</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Новая</translation>
    </message>
    <message>
        <source>Starts an empty scheme</source>
        <translation>Начинает пустую схему</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Открыть…</translation>
    </message>
    <message>
        <source>Opens the pair of a chosen file</source>
        <translation>Открывает пару выбранного файла</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Saves the scheme under its name</source>
        <translation>Сохраняет схему под её именем</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Сохранить как…</translation>
    </message>
    <message>
        <source>Saves the scheme under a new name</source>
        <translation>Сохраняет схему под новым именем</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Экспорт…</translation>
    </message>
    <message>
        <source>Writes the scheme as a PNG, SVG or PDF file</source>
        <translation>Записывает схему в файл PNG, SVG или PDF</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Печать…</translation>
    </message>
    <message>
        <source>Prints the scheme on one page</source>
        <translation>Печатает схему на одном листе</translation>
    </message>
    <message>
        <source>Print Preview…</source>
        <translation>Предварительный просмотр…</translation>
    </message>
    <message>
        <source>Shows the printed page first</source>
        <translation>Сначала показывает печатный лист</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Closes the editor, asking first about unsaved changes</source>
        <translation>Закрывает редактор, сначала спросив о несохранённых изменениях</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Takes back the last change</source>
        <translation>Отменяет последнее изменение</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Makes the change taken back again</source>
        <translation>Снова делает отменённое изменение</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Настройки…</translation>
    </message>
    <message>
        <source>Chooses the window&apos;s language</source>
        <translation>Выбирает язык окна</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Двигать</translation>
    </message>
    <message>
        <source>Move mode: drag an element or a link segment</source>
        <translation>Режим «Двигать»: перетащите элемент или отрезок линии</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Связать</translation>
    </message>
    <message>
        <source>Add mode: press on an element, release on another to link them</source>
        <translation>Режим «Связать»: нажмите на элемент и отпустите на другом, чтобы связать их</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Cancel drag</source>
        <translation>Отменить перетаскивание</translation>
    </message>
    <message>
        <source>Palette page up</source>
        <translation>Палитра: страница вверх</translation>
    </message>
    <message>
        <source>Scrolls the palette up by a page</source>
        <translation>Листает палитру на страницу вверх</translation>
    </message>
    <message>
        <source>Palette page down</source>
        <translation>Палитра: страница вниз</translation>
    </message>
    <message>
        <source>Scrolls the palette down by a page</source>
        <translation>Листает палитру на страницу вниз</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Крупнее</translation>
    </message>
    <message>
        <source>Shows the canvas larger, each pixel a step bigger</source>
        <translation>Показывает поле крупнее, каждую точку на шаг больше</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Мельче</translation>
    </message>
    <message>
        <source>Shows the canvas smaller, each pixel a step less</source>
        <translation>Показывает поле мельче, каждую точку на шаг меньше</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Исходный размер</translation>
    </message>
    <message>
        <source>Shows the canvas at its own size</source>
        <translation>Показывает поле в его собственном размере</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Целиком</translation>
    </message>
    <message>
        <source>Shows the whole canvas as large as the view allows</source>
        <translation>Показывает всё поле так крупно, как позволяет окно</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Руководство</translation>
    </message>
    <message>
        <source>Shows the manual of the editor</source>
        <translation>Показывает руководство редактора</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Клавиши</translation>
    </message>
    <message>
        <source>Lists the keys of every command</source>
        <translation>Перечисляет клавиши всех команд</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Shows the version, the licence and the folders</source>
        <translation>Показывает версию, лицензию и папки</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Puts the selection on the clipboard and deletes it</source>
        <translation>Помещает выделенное в буфер обмена и удаляет его</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Puts the selected elements and the links between them on the clipboard</source>
        <translation>Помещает выделенные элементы и линии между ними в буфер обмена</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Adds the elements and links of the clipboard, at the pointer</source>
        <translation>Добавляет элементы и линии из буфера обмена у указателя</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Дублировать</translation>
    </message>
    <message>
        <source>Adds a copy of the selection beside it</source>
        <translation>Добавляет копию выделенного рядом с ним</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Выделить всё</translation>
    </message>
    <message>
        <source>Selects every element and link</source>
        <translation>Выделяет все элементы и линии</translation>
    </message>
    <message>
        <source>Copy as Picture</source>
        <translation>Копировать как рисунок</translation>
    </message>
    <message>
        <source>Puts the picture of the selection, or of the whole scheme, on the clipboard</source>
        <translation>Помещает рисунок выделенного или всей схемы в буфер обмена</translation>
    </message>
    <message>
        <source>Deletes the selected elements and links</source>
        <translation>Удаляет выделенные элементы и линии</translation>
    </message>
    <message>
        <source>Ends the drag on the canvas with no change, or clears the selection</source>
        <translation>Прекращает перетаскивание на поле без изменений или снимает выделение</translation>
    </message>
    <message>
        <source>Nudge left</source>
        <translation>Сдвинуть влево</translation>
    </message>
    <message>
        <source>Moves the selected elements one grid step</source>
        <translation>Сдвигает выделенные элементы на шаг сетки</translation>
    </message>
    <message>
        <source>Nudge right</source>
        <translation>Сдвинуть вправо</translation>
    </message>
    <message>
        <source>Nudge up</source>
        <translation>Сдвинуть вверх</translation>
    </message>
    <message>
        <source>Nudge down</source>
        <translation>Сдвинуть вниз</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Выровнять по левому краю</translation>
    </message>
    <message>
        <source>Puts the selected centres on the leftmost one&apos;s grid line</source>
        <translation>Ставит центры выделенных на линию сетки самого левого</translation>
    </message>
    <message>
        <source>Align centre</source>
        <translation>Выровнять по центру</translation>
    </message>
    <message>
        <source>Puts the selected centres on the grid line midway across them</source>
        <translation>Ставит центры выделенных на линию сетки посередине между ними по горизонтали</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Выровнять по правому краю</translation>
    </message>
    <message>
        <source>Puts the selected centres on the rightmost one&apos;s grid line</source>
        <translation>Ставит центры выделенных на линию сетки самого правого</translation>
    </message>
    <message>
        <source>Align top</source>
        <translation>Выровнять по верху</translation>
    </message>
    <message>
        <source>Puts the selected centres on the topmost one&apos;s grid line</source>
        <translation>Ставит центры выделенных на линию сетки самого верхнего</translation>
    </message>
    <message>
        <source>Align middle</source>
        <translation>Выровнять по середине</translation>
    </message>
    <message>
        <source>Puts the selected centres on the grid line midway down them</source>
        <translation>Ставит центры выделенных на линию сетки посередине между ними по вертикали</translation>
    </message>
    <message>
        <source>Align bottom</source>
        <translation>Выровнять по низу</translation>
    </message>
    <message>
        <source>Puts the selected centres on the lowest one&apos;s grid line</source>
        <translation>Ставит центры выделенных на линию сетки самого нижнего</translation>
    </message>
    <message>
        <source>Distribute horizontally</source>
        <translation>Распределить по горизонтали</translation>
    </message>
    <message>
        <source>Spaces the selected elements evenly from left to right</source>
        <translation>Расставляет выделенные элементы равномерно слева направо</translation>
    </message>
    <message>
        <source>Distribute vertically</source>
        <translation>Распределить по вертикали</translation>
    </message>
    <message>
        <source>Spaces the selected elements evenly from top to bottom</source>
        <translation>Расставляет выделенные элементы равномерно сверху вниз</translation>
    </message>
    <message>
        <source>Link from here</source>
        <translation>Линия отсюда</translation>
    </message>
    <message>
        <source>Begins a link from the focused element: Tab chooses its target, Enter makes it</source>
        <translation>Начинает линию от выбранного элемента: табуляция выбирает цель, ввод проводит линию</translation>
    </message>
    <message>
        <source>Earlier Versions…</source>
        <translation>Прежние версии…</translation>
    </message>
    <message>
        <source>Shows the versions that saves replaced, to restore one</source>
        <translation>Показывает версии, заменённые при сохранении, чтобы восстановить одну из них</translation>
    </message>
</context>
<context>
    <name>Explanations</name>
    <message>
        <source>The links file %1 is missing beside %2: a scheme is a pair of files. Put it back beside its elements file, or open another scheme.</source>
        <translation>Файла линий %1 нет рядом с %2: схема — это пара файлов. Верните его к файлу элементов или откройте другую схему.</translation>
    </message>
    <message>
        <source>The elements file %1 is missing beside %2: a scheme is a pair of files. Put it back beside its links file, or open another scheme.</source>
        <translation>Файла элементов %1 нет рядом с %2: схема — это пара файлов. Верните его к файлу линий или откройте другую схему.</translation>
    </message>
    <message>
        <source>There is no pair %1 and %2 in %3. Choose the .ob or .lin file of an existing scheme.</source>
        <translation>В %3 нет пары %1 и %2. Выберите файл .ob или .lin существующей схемы.</translation>
    </message>
    <message>
        <source> The scheme on screen is kept as it was; scheme-tool check names each problem, and scheme-tool salvage keeps what can be kept.</source>
        <translation> Схема на экране осталась прежней; scheme-tool check называет каждую ошибку, а scheme-tool salvage сохраняет то, что можно спасти.</translation>
    </message>
    <message>
        <source>%1 holds %2 elements: a scheme holds at most 20 elements.</source>
        <translation>В %1 элементов: %2, а в схеме их не больше 20.</translation>
    </message>
    <message>
        <source>%1 holds %2 links: a scheme holds at most 20 links.</source>
        <translation>В %1 линий: %2, а в схеме их не больше 20.</translation>
    </message>
    <message>
        <source>The pair %1 is damaged: a picture name is longer than 50 characters, or a link joins an element that %2 does not hold.</source>
        <translation>Пара %1 повреждена: имя картинки длиннее 50 знаков или линия ведёт к элементу, которого нет в %2.</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder. Choose a file in a folder.</source>
        <translation>%1 — файл, а не папка. Выберите файл в папке.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist. Choose a file in an existing folder.</source>
        <translation>Папки %1 нет. Выберите файл в существующей папке.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file of a scheme. The scheme on screen is kept as it was.</source>
        <translation>%1 — папка, а не файл схемы. Схема на экране осталась прежней.</translation>
    </message>
    <message>
        <source>%1 cannot be read: it is a device, or a file you may not read. The scheme on screen is kept as it was.</source>
        <translation>%1 нельзя прочитать: это устройство или файл, который вам читать нельзя. Схема на экране осталась прежней.</translation>
    </message>
    <message>
        <source>The pair %1 could not be opened. The scheme on screen is kept as it was.</source>
        <translation>Пару %1 открыть не удалось. Схема на экране осталась прежней.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full. Free some space, or choose another folder; the old file is kept whole.</source>
        <translation>Диск, на котором %1, заполнен. Освободите место или выберите другую папку; старый файл цел.</translation>
    </message>
    <message>
        <source>The folder %1 is read-only. Save the scheme elsewhere with Save as.</source>
        <translation>Папка %1 только для чтения. Сохраните схему в другом месте через «Сохранить как».</translation>
    </message>
    <message>
        <source>The file %1 is read-only. Make it writable, or save elsewhere with Save as.</source>
        <translation>Файл %1 только для чтения. Разрешите запись в него или сохраните схему в другом месте через «Сохранить как».</translation>
    </message>
    <message>
        <source>%1 could not be written; an old file of that name is kept whole.</source>
        <translation>%1 записать не удалось; старый файл с этим именем цел.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file. Save the scheme under another name with Save as.</source>
        <translation>%1 — папка, а не файл. Сохраните схему под другим именем через «Сохранить как».</translation>
    </message>
    <message>
        <source>There is no library file %1: the editor works in %2, which holds no library. Start it from the menu, or with --library DIR on a folder that holds Bmp.txt.</source>
        <translation>Нет файла библиотеки %1: редактор работает в %2, где нет библиотеки. Запустите его из меню или с --library DIR на папке, где есть Bmp.txt.</translation>
    </message>
    <message>
        <source>The library file %1 could not be read whole: the palette shows the lines before the fault. Correct the file and start the editor again.</source>
        <translation>Файл библиотеки %1 прочитан не целиком: палитра показывает строки до ошибки. Исправьте файл и запустите редактор снова.</translation>
    </message>
    <message>
        <source>The picture is missing from the library %1, or cannot be read. Put it there, or work in the library the scheme was made with; it is drawn as an empty frame.</source>
        <translation>Картинки нет в библиотеке %1, или её нельзя прочитать. Положите её туда или работайте в библиотеке, где схема была сделана; пока она нарисована пустой рамкой.</translation>
    </message>
    <message>
        <source>A picture named in Bmp.txt or in the scheme is not a Windows bitmap (BMP) of at most 1024 × 1024 pixels; it is drawn as an empty frame. Replace it with one.</source>
        <translation>Картинка, названная в Bmp.txt или в схеме, — не рисунок Windows (BMP) размером не больше 1024 × 1024 точек; она нарисована пустой рамкой. Замените её таким рисунком.</translation>
    </message>
    <message>
        <source>The command stopped where the error came; what it had done before stays.</source>
        <translation>Команда остановилась там, где случилась ошибка; сделанное до неё осталось.</translation>
    </message>
    <message>
        <source>A scheme holds at most 20 elements. Delete one first, or start another scheme.</source>
        <translation>В схеме не больше 20 элементов. Сначала удалите один или начните другую схему.</translation>
    </message>
    <message>
        <source>A scheme holds at most 20 links. Delete one first, or start another scheme.</source>
        <translation>В схеме не больше 20 линий. Сначала удалите одну или начните другую схему.</translation>
    </message>
    <message>
        <source>%1, record %2: the picture&apos;s name is %3 characters long, and a name holds at most 50.</source>
        <translation>%1, запись %2: длина имени картинки — %3, а имя вмещает не больше 50 знаков.</translation>
    </message>
    <message>
        <source>%1, record %2: the link joins elements %3 and %4, and %5 holds %6.</source>
        <translation>%1, запись %2: линия соединяет элементы %3 и %4, а в %5 их %6.</translation>
    </message>
    <message>
        <source>A file of the pair %1 grew shorter while it was read: another program may be writing it. Open it again.</source>
        <translation>Файл пары %1 стал короче, пока его читали: возможно, его записывает другая программа. Откройте пару снова.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Manual</source>
        <translation>Руководство</translation>
    </message>
    <message>
        <source>The manual is not installed at %1.</source>
        <translation>Руководство не установлено в %1.</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Клавиши</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Команда</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Клавиши</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>%1 %2
An editor of schemes: pictures joined by links.
Free software under the GNU General Public License, version 3 or later.
Built with Qt %3, running on Qt %4.

Library: %5
Settings: %6</source>
        <translation>%1 %2
Редактор схем: картинки, соединённые линиями.
Свободная программа под лицензией GNU General Public License версии 3 или более поздней.
Собрана с Qt %3, работает с Qt %4.

Библиотека: %5
Настройки: %6</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>О программе %1</translation>
    </message>
</context>
<context>
    <name>Keyboard</name>
    <message>
        <source>There is no free place for a new element in the visible part of the canvas. Make room by moving or deleting elements, or scroll the canvas.</source>
        <translation>В видимой части поля нет свободного места для нового элемента. Освободите место, передвинув или удалив элементы, или прокрутите поле.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>The printer could not be started</source>
        <translation>Не удалось запустить принтер</translation>
    </message>
    <message>
        <source>Удаляем?</source>
        <translation>Удаляем?</translation>
    </message>
    <message>
        <source>Есть линии. Удалять нельзя!</source>
        <translation>Есть линии. Удалять нельзя!</translation>
    </message>
</context>
<context>
    <name>Phrases</name>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Undo move</source>
        <translation>Отменить перемещение</translation>
    </message>
    <message>
        <source>Undo link</source>
        <translation>Отменить линию</translation>
    </message>
    <message>
        <source>Undo place</source>
        <translation>Отменить установку</translation>
    </message>
    <message>
        <source>Undo delete</source>
        <translation>Отменить удаление</translation>
    </message>
    <message>
        <source>Undo re-route</source>
        <translation>Отменить прокладку линии</translation>
    </message>
    <message>
        <source>Undo new</source>
        <translation>Отменить новую схему</translation>
    </message>
    <message>
        <source>Undo nudge</source>
        <translation>Отменить сдвиг</translation>
    </message>
    <message>
        <source>Undo align</source>
        <translation>Отменить выравнивание</translation>
    </message>
    <message>
        <source>Undo distribute</source>
        <translation>Отменить распределение</translation>
    </message>
    <message>
        <source>Undo paste</source>
        <translation>Отменить вставку</translation>
    </message>
    <message>
        <source>Undo cut</source>
        <translation>Отменить вырезание</translation>
    </message>
    <message>
        <source>Undo duplicate</source>
        <translation>Отменить дублирование</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Redo move</source>
        <translation>Повторить перемещение</translation>
    </message>
    <message>
        <source>Redo link</source>
        <translation>Повторить линию</translation>
    </message>
    <message>
        <source>Redo place</source>
        <translation>Повторить установку</translation>
    </message>
    <message>
        <source>Redo delete</source>
        <translation>Повторить удаление</translation>
    </message>
    <message>
        <source>Redo re-route</source>
        <translation>Повторить прокладку линии</translation>
    </message>
    <message>
        <source>Redo new</source>
        <translation>Повторить новую схему</translation>
    </message>
    <message>
        <source>Redo nudge</source>
        <translation>Повторить сдвиг</translation>
    </message>
    <message>
        <source>Redo align</source>
        <translation>Повторить выравнивание</translation>
    </message>
    <message>
        <source>Redo distribute</source>
        <translation>Повторить распределение</translation>
    </message>
    <message>
        <source>Redo paste</source>
        <translation>Повторить вставку</translation>
    </message>
    <message>
        <source>Redo cut</source>
        <translation>Повторить вырезание</translation>
    </message>
    <message>
        <source>Redo duplicate</source>
        <translation>Повторить дублирование</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>Выделено: %1</translation>
    </message>
    <message>
        <source>%1, %2 selected</source>
        <translation>Выделено: %1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n element(s)</source>
        <translation>
            <numerusform>%n элемент</numerusform>
            <numerusform>%n элемента</numerusform>
            <numerusform>%n элементов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n link(s)</source>
        <translation>
            <numerusform>%n линия</numerusform>
            <numerusform>%n линии</numerusform>
            <numerusform>%n линий</numerusform>
        </translation>
    </message>
    <message>
        <source>New scheme</source>
        <translation>Новая схема</translation>
    </message>
    <message>
        <source>Opened %1: %2, %3</source>
        <translation>Открыт %1: %2, %3</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Сохранён %1</translation>
    </message>
    <message>
        <source>Save changes?</source>
        <translation>Сохранить изменения?</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Сохранить изменения в %1?</translation>
    </message>
    <message>
        <source>Replace %1.ob and %1.lin?</source>
        <translation>Заменить %1.ob и %1.lin?</translation>
    </message>
    <message>
        <source>Unsaved changes cannot be kept for recovery: %1: %2</source>
        <translation>Несохранённые изменения нельзя сохранить для восстановления: %1: %2</translation>
    </message>
    <message>
        <source>Restore the unsaved scheme from %1?</source>
        <translation>Восстановить несохранённую схему от %1?</translation>
    </message>
    <message>
        <source>Exported %1 (%2 × %3)</source>
        <translation>Экспортирован %1 (%2 × %3)</translation>
    </message>
    <message>
        <source>Exported %1</source>
        <translation>Экспортирован %1</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Напечатан %1</translation>
    </message>
    <message>
        <source>Move undone</source>
        <translation>Перемещение отменено</translation>
    </message>
    <message>
        <source>Link undone</source>
        <translation>Линия отменена</translation>
    </message>
    <message>
        <source>Place undone</source>
        <translation>Установка отменена</translation>
    </message>
    <message>
        <source>Delete undone</source>
        <translation>Удаление отменено</translation>
    </message>
    <message>
        <source>Re-route undone</source>
        <translation>Прокладка линии отменена</translation>
    </message>
    <message>
        <source>New undone</source>
        <translation>Новая схема отменена</translation>
    </message>
    <message>
        <source>Move redone</source>
        <translation>Перемещение повторено</translation>
    </message>
    <message>
        <source>Link redone</source>
        <translation>Линия повторена</translation>
    </message>
    <message>
        <source>Place redone</source>
        <translation>Установка повторена</translation>
    </message>
    <message>
        <source>Delete redone</source>
        <translation>Удаление повторено</translation>
    </message>
    <message>
        <source>Re-route redone</source>
        <translation>Прокладка линии повторена</translation>
    </message>
    <message>
        <source>New redone</source>
        <translation>Новая схема повторена</translation>
    </message>
    <message numerus="yes">
        <source>%n byte(s)</source>
        <translation>
            <numerusform>%n байт</numerusform>
            <numerusform>%n байта</numerusform>
            <numerusform>%n байт</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, record %2: name length %3 cut to 50</source>
        <translation>%1, запись %2: длина имени %3 сокращена до 50</translation>
    </message>
    <message>
        <source>%1, record %2: left out, past the 20th element</source>
        <translation>%1, запись %2: отброшена, она после 20-го элемента</translation>
    </message>
    <message>
        <source>%1, records %2 to %3: left out, past the 20th element</source>
        <translation>%1, записи с %2 по %3: отброшены, они после 20-го элемента</translation>
    </message>
    <message>
        <source>%1: %2 after the last whole record left out</source>
        <translation>%1: отброшено %2 после последней целой записи</translation>
    </message>
    <message>
        <source>%1: %2; no links kept</source>
        <translation>%1: %2; линии не взяты</translation>
    </message>
    <message>
        <source>%1, record %2: left out, it joins elements %3 and %4 of %5</source>
        <translation>%1, запись %2: отброшена, она соединяет элементы %3 и %4 из %5</translation>
    </message>
    <message>
        <source>%1, record %2: left out, past the 20th link kept</source>
        <translation>%1, запись %2: отброшена, она после 20-й взятой линии</translation>
    </message>
    <message>
        <source>Open What Can Be Read</source>
        <translation>Открыть то, что читается</translation>
    </message>
    <message>
        <source>Opened what can be read of %1: %2, %3</source>
        <translation>Открыто то, что читается в %1: %2, %3</translation>
    </message>
    <message>
        <source>What could not be read of %1 was left out. The scheme has no name yet: Save asks for one.</source>
        <translation>То, что не читается в %1, отброшено. У схемы пока нет имени: при сохранении оно будет запрошено.</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… и ещё %1</translation>
    </message>
    <message>
        <source>Undo restore</source>
        <translation>Отменить восстановление</translation>
    </message>
    <message>
        <source>Redo restore</source>
        <translation>Повторить восстановление</translation>
    </message>
    <message>
        <source>Restore undone</source>
        <translation>Восстановление отменено</translation>
    </message>
    <message>
        <source>Restore redone</source>
        <translation>Восстановление повторено</translation>
    </message>
    <message>
        <source>Saved %1, but its earlier version was not kept: %2: %3</source>
        <translation>%1 сохранён, но его прежняя версия не сохранена: %2: %3</translation>
    </message>
    <message>
        <source>Earlier version of %1 restored</source>
        <translation>Прежняя версия %1 восстановлена</translation>
    </message>
    <message>
        <source>Undo reload</source>
        <translation>Отменить перечитывание</translation>
    </message>
    <message>
        <source>Redo reload</source>
        <translation>Повторить перечитывание</translation>
    </message>
    <message>
        <source>Reload undone</source>
        <translation>Перечитывание отменено</translation>
    </message>
    <message>
        <source>Reload redone</source>
        <translation>Перечитывание повторено</translation>
    </message>
    <message>
        <source>Reloaded %1: changed by another program</source>
        <translation>Перечитан %1: изменён другой программой</translation>
    </message>
    <message>
        <source>%1 was changed by another program</source>
        <translation>%1 изменён другой программой</translation>
    </message>
    <message>
        <source>%1 was removed by another program</source>
        <translation>%1 удалён другой программой</translation>
    </message>
    <message>
        <source>%1 was changed by another program. Overwrite it, Save As, or Cancel?</source>
        <translation>%1 изменён другой программой. Перезаписать его, сохранить как другую схему или отменить?</translation>
    </message>
    <message>
        <source>No Bmp.txt here: working in your library</source>
        <translation>Здесь нет Bmp.txt: открыта ваша библиотека</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Отменено</translation>
    </message>
    <message>
        <source>Nudge undone</source>
        <translation>Сдвиг отменён</translation>
    </message>
    <message>
        <source>Align undone</source>
        <translation>Выравнивание отменено</translation>
    </message>
    <message>
        <source>Distribute undone</source>
        <translation>Распределение отменено</translation>
    </message>
    <message>
        <source>Paste undone</source>
        <translation>Вставка отменена</translation>
    </message>
    <message>
        <source>Cut undone</source>
        <translation>Вырезание отменено</translation>
    </message>
    <message>
        <source>Duplicate undone</source>
        <translation>Дублирование отменено</translation>
    </message>
    <message>
        <source>Redone</source>
        <translation>Повторено</translation>
    </message>
    <message>
        <source>Nudge redone</source>
        <translation>Сдвиг повторён</translation>
    </message>
    <message>
        <source>Align redone</source>
        <translation>Выравнивание повторено</translation>
    </message>
    <message>
        <source>Distribute redone</source>
        <translation>Распределение повторено</translation>
    </message>
    <message>
        <source>Paste redone</source>
        <translation>Вставка повторена</translation>
    </message>
    <message>
        <source>Cut redone</source>
        <translation>Вырезание повторено</translation>
    </message>
    <message>
        <source>Duplicate redone</source>
        <translation>Дублирование повторено</translation>
    </message>
    <message>
        <source>Earlier version of %1 restored; %2 was not there when it was kept, and Save writes it empty</source>
        <translation>Прежняя версия %1 восстановлена; файла %2 тогда не было, и «Сохранить» запишет его пустым</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>System</source>
        <translation>Системный</translation>
    </message>
    <message>
        <source>As written</source>
        <translation>Как написано</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Язык:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Keyboard shortcuts:</source>
        <translation>Клавиши:</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Команда</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Клавиши</translation>
    </message>
    <message>
        <source>&amp;Reset to defaults</source>
        <translation>&amp;Сбросить к исходным</translation>
    </message>
    <message>
        <source>%1 is already the key of “%2”: the keys of “%3” stay as they were.</source>
        <translation>%1 — уже клавиша команды «%2»: клавиши команды «%3» не изменились.</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Тарвил</source>
        <translation>Тарвил</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Изображение PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Рисунок SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Документ PDF (*.pdf)</translation>
    </message>
    <message>
        <source>PNG scale:</source>
        <translation>Масштаб PNG:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Новая</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Двигать</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Связать</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>удалить</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Scheme</source>
        <translation>Схема</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>удалить</source>
        <translation>удалить</translation>
    </message>
    <message>
        <source>Recent schemes</source>
        <translation>Недавние схемы</translation>
    </message>
    <message>
        <source>Move: drag an element or a link segment</source>
        <translation>Двигать: перетащите элемент или отрезок линии</translation>
    </message>
    <message>
        <source>Add: press on an element, release on another</source>
        <translation>Связать: нажмите на элемент, отпустите на другом</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Дублировать</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Выделить всё</translation>
    </message>
    <message>
        <source>Zoom %1×</source>
        <translation>Масштаб %1×</translation>
    </message>
    <message>
        <source>Zoom %1%</source>
        <translation>Масштаб %1%</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Палитра</translation>
    </message>
    <message>
        <source>The pictures of the library: arrows choose one, Enter places it</source>
        <translation>Картинки библиотеки: стрелки выбирают картинку, клавиша ввода ставит её на поле</translation>
    </message>
    <message>
        <source>Canvas</source>
        <translation>Поле</translation>
    </message>
    <message>
        <source>The scheme: Tab goes through its elements, then its links</source>
        <translation>Схема: табуляция проходит по её элементам, затем по линиям</translation>
    </message>
</context>
<context>
    <name>app</name>
    <message>
        <source>element %1</source>
        <translation>элемент %1</translation>
    </message>
    <message>
        <source>itself</source>
        <translation>сам с собой</translation>
    </message>
    <message>
        <source>at %1, %2; not linked</source>
        <translation>в %1, %2; без линий</translation>
    </message>
    <message>
        <source>at %1, %2; linked to %3</source>
        <translation>в %1, %2; связан с %3</translation>
    </message>
    <message>
        <source>link from %1 to %2</source>
        <translation>линия от %1 к %2</translation>
    </message>
    <message>
        <source>not drawn: its kind is unknown</source>
        <translation>не нарисована: неизвестный вид</translation>
    </message>
    <message>
        <source>horizontal first, middle segment at x %1</source>
        <translation>сначала горизонтально, средний отрезок при x %1</translation>
    </message>
    <message>
        <source>vertical first, middle segment at y %1</source>
        <translation>сначала вертикально, средний отрезок при y %1</translation>
    </message>
</context>
<context>
    <name>app::OpenPreview</name>
    <message>
        <source>Drawing of the selected scheme</source>
        <translation>Рисунок выбранной схемы</translation>
    </message>
    <message>
        <source>Opens cleanly.</source>
        <translation>Открывается без ошибок.</translation>
    </message>
    <message>
        <source>Opens, but:</source>
        <translation>Открывается, но:</translation>
    </message>
    <message>
        <source>Does not open:</source>
        <translation>Не открывается:</translation>
    </message>
    <message>
        <source>1 element</source>
        <translation>1 элемент</translation>
    </message>
    <message>
        <source>%1 elements</source>
        <translation>элементов: %1</translation>
    </message>
    <message>
        <source>1 link</source>
        <translation>1 линия</translation>
    </message>
    <message>
        <source>%1 links</source>
        <translation>линий: %1</translation>
    </message>
</context>
<context>
    <name>app::VersionsDialog</name>
    <message>
        <source>%1 — cannot be read: %2</source>
        <translation>%1 — не читается: %2</translation>
    </message>
    <message>
        <source>%1 — %2, %3</source>
        <translation>%1 — %2, %3</translation>
    </message>
    <message>
        <source>Earlier Versions of %1</source>
        <translation>Прежние версии %1</translation>
    </message>
    <message>
        <source>Earlier versions</source>
        <translation>Прежние версии</translation>
    </message>
    <message>
        <source>The versions kept before each save, newest first</source>
        <translation>Версии, сохранённые перед каждой записью, новые сначала</translation>
    </message>
    <message>
        <source>Drawing of the chosen version</source>
        <translation>Рисунок выбранной версии</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Восстановить</translation>
    </message>
    <message>
        <source>No earlier version of %1 has been kept yet.</source>
        <translation>Прежних версий %1 пока нет.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>no elements file</source>
        <translation>нет файла элементов</translation>
    </message>
    <message>
        <source>no links file</source>
        <translation>нет файла линий</translation>
    </message>
</context>
</TS>
