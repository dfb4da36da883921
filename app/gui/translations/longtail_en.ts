<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
  <context>
    <name>longtail</name>
    <message>
      <source>青岚谷长尾词查询工具</source>
      <translation>Qinglangu Long-tail Keyword Tool</translation>
    </message>
  </context>
  <context>
    <name>longtail::ExportTypes</name>
    <message>
      <source>文本文件</source>
      <translation>Text files</translation>
    </message>
    <message>
      <source>UTF-8 文本文件</source>
      <translation>UTF-8 text files</translation>
    </message>
    <message>
      <source>UTF-8 文本文件（带 BOM，供电子表格）</source>
      <translation>UTF-8 text (BOM, for spreadsheets)</translation>
    </message>
    <message>
      <source>CSV 文件</source>
      <translation>CSV files</translation>
    </message>
    <message>
      <source>JSON Lines 文件</source>
      <translation>JSON Lines files</translation>
    </message>
    <message>
      <source>Excel 工作簿</source>
      <translation>Excel workbooks</translation>
    </message>
    <message>
      <source>没能导出到文件：%1</source>
      <translation>Could not export to the file: %1</translation>
    </message>
  </context>
  <context>
    <name>longtail::MainWindow</name>
    <message>
      <source>青岚谷长尾词查询工具V2.0  新增多词查询，查询过滤功能。</source>
      <translation>Qinglangu Long-tail Keyword Tool V2.0  New: several keywords at once, filtering.</translation>
    </message>
    <message>
      <source>查询还在进行，退出会停止查询。</source>
      <translation>A query is running; quitting stops it.</translation>
    </message>
    <message>
      <source>查询还在进行。退出会停止查询，下次启动时可以继续这次查询。</source>
      <translation>A query is running. Quitting stops it; you can continue it at the next start.</translation>
    </message>
    <message>
      <source>长尾词列表还没有保存或导出。</source>
      <translation>The phrase list was never saved or exported.</translation>
    </message>
    <message>
      <source>导出列表还没有导出到文件。</source>
      <translation>The export list was not exported to a file.</translation>
    </message>
    <message>
      <source>确定要退出吗？</source>
      <translation>Quit anyway?</translation>
    </message>
  </context>
  <context>
    <name>longtail::SourcePicker</name>
    <message>
      <source>来源</source>
      <translation>Src</translation>
    </message>
    <message>
      <source>（广泛相关时）</source>
      <translation> (broad only)</translation>
    </message>
    <message>
      <source>（已关闭）</source>
      <translation> (closed)</translation>
    </message>
    <message>
      <source>（被拦截）</source>
      <translation> (blocked)</translation>
    </message>
    <message>
      <source>中国</source>
      <translation>China</translation>
    </message>
    <message>
      <source>国际</source>
      <translation>World</translation>
    </message>
    <message>
      <source>全选</source>
      <translation>All</translation>
    </message>
    <message>
      <source>全不选</source>
      <translation>None</translation>
    </message>
    <message>
      <source>选择要查询的来源</source>
      <translation>Choose the sources to ask</translation>
    </message>
  </context>
  <context>
    <name>main</name>
    <message>
      <source>来源定义有误，已略过：
%1</source>
      <translation>Source definitions with mistakes were left out:
%1</translation>
    </message>
  </context>
  <context>
    <name>lq::FileList</name>
    <message>
      <source>名称</source>
      <translation>Name</translation>
    </message>
    <message>
      <source>大小</source>
      <translation>Size</translation>
    </message>
    <message>
      <source>类型</source>
      <translation>Type</translation>
    </message>
    <message>
      <source>修改时间</source>
      <translation>Modified</translation>
    </message>
  </context>
  <context>
    <name>lq::FileProperties</name>
    <message>
      <source>%1 个文件，%2 个文件夹</source>
      <translation>%1 files, %2 folders</translation>
    </message>
    <message>
      <source>只读</source>
      <translation>read-only</translation>
    </message>
    <message>
      <source>隐藏</source>
      <translation>hidden</translation>
    </message>
    <message>
      <source>链接</source>
      <translation>link</translation>
    </message>
    <message>
      <source>无</source>
      <translation>none</translation>
    </message>
    <message>
      <source>，</source>
      <translation>, </translation>
    </message>
    <message>
      <source>名称:</source>
      <translation>Name:</translation>
    </message>
    <message>
      <source>类型:</source>
      <translation>Type:</translation>
    </message>
    <message>
      <source>位置:</source>
      <translation>Location:</translation>
    </message>
    <message>
      <source>包含:</source>
      <translation>Contains:</translation>
    </message>
    <message>
      <source>大小:</source>
      <translation>Size:</translation>
    </message>
    <message>
      <source>修改时间:</source>
      <translation>Modified:</translation>
    </message>
    <message>
      <source>属性:</source>
      <translation>Attributes:</translation>
    </message>
    <message>
      <source> 属性</source>
      <translation> Properties</translation>
    </message>
    <message>
      <source>确定</source>
      <translation>OK</translation>
    </message>
  </context>
  <context>
    <name>lq::FileTexts</name>
    <message>
      <source>文件夹</source>
      <translation>Folder</translation>
    </message>
    <message>
      <source>文件</source>
      <translation>File</translation>
    </message>
    <message>
      <source> 文件</source>
      <translation> file</translation>
    </message>
    <message>
      <source> 字节</source>
      <translation> bytes</translation>
    </message>
  </context>
  <context>
    <name>lq::FolderPlaces</name>
    <message>
      <source>桌面</source>
      <translation>Desktop</translation>
    </message>
    <message>
      <source>计算机</source>
      <translation>Computer</translation>
    </message>
  </context>
  <context>
    <name>longtail::ListsPane</name>
    <message>
      <source>复制来源链</source>
      <translation>Copy where it came from</translation>
    </message>
    <message>
      <source>意图词表没有读入：%1</source>
      <translation>The intent word lists were not read: %1</translation>
    </message>
    <message>
      <source>全部选入导出列表</source>
      <translation>All to export</translation>
    </message>
    <message>
      <source>清空导出列表</source>
      <translation>Clear exports</translation>
    </message>
    <message>
      <source>清空全部数据</source>
      <translation>Clear all</translation>
    </message>
    <message>
      <source>提示：下面的列表可以【双击、右键】操作。</source>
      <translation>Tip: double-click or right-click a list.</translation>
    </message>
    <message>
      <source>长尾词列表</source>
      <translation>Long-tail phrases</translation>
    </message>
    <message>
      <source>导出列表</source>
      <translation>Export list</translation>
    </message>
    <message>
      <source>所选关键词导出到导出列表</source>
      <translation>Copy selected to the export list</translation>
    </message>
    <message>
      <source>导出所有关键词到导出列表</source>
      <translation>Copy all to the export list</translation>
    </message>
    <message>
      <source>删除选中关键词</source>
      <translation>Delete selected</translation>
    </message>
    <message>
      <source>清空所有关键词</source>
      <translation>Clear all phrases</translation>
    </message>
    <message>
      <source>到百度搜索</source>
      <translation>Search on Baidu</translation>
    </message>
    <message>
      <source>到谷歌搜索</source>
      <translation>Search on Google</translation>
    </message>
    <message>
      <source>清空列表</source>
      <translation>Clear the list</translation>
    </message>
    <message>
      <source>导出到文件</source>
      <translation>Export to file</translation>
    </message>
    <message>
      <source>导出为文本、CSV、Excel 等文件</source>
      <translation>Export as text, CSV, Excel and more</translation>
    </message>
    <message>
      <source>撤销</source>
      <translation>Undo</translation>
    </message>
    <message>
      <source>导出到文件(&amp;O)</source>
      <translation>Export to file (&amp;O)</translation>
    </message>
    <message>
      <source>确定要清空长尾词列表和导出列表中的全部数据吗？</source>
      <translation>Clear every phrase from both lists?</translation>
    </message>
    <message numerus="yes">
      <source>删除了 %n 个关键词（停止查询后可以撤销）</source>
      <translation>
        <numerusform>Removed %n phrase (undo once the query stops)</numerusform>
        <numerusform>Removed %n phrases (undo once the query stops)</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>删除了 %n 个关键词（Ctrl+Z 撤销）</source>
      <translation>
        <numerusform>Removed %n phrase (Ctrl+Z undoes it)</numerusform>
        <numerusform>Removed %n phrases (Ctrl+Z undoes it)</numerusform>
      </translation>
    </message>
    <message>
      <source>查询进行中：停止查询后才能撤销长尾词列表的删除</source>
      <translation>A query runs: stop it to undo on the phrase list</translation>
    </message>
    <message>
      <source>没有可以撤销的删除</source>
      <translation>Nothing to undo</translation>
    </message>
    <message numerus="yes">
      <source>已撤销：放回了 %n 个关键词</source>
      <translation>
        <numerusform>Undone: %n phrase put back</numerusform>
        <numerusform>Undone: %n phrases put back</numerusform>
      </translation>
    </message>
    <message>
      <source>没有可以打开网址的浏览器。网址已复制到剪贴板：
</source>
      <translation>No browser could open the address. It was copied to the clipboard:
</translation>
    </message>
  </context>
  <context>
    <name>longtail::ResultSearchBar</name>
    <message>
      <source>查找（只改变显示，不删除）</source>
      <translation>Find (hides, deletes nothing)</translation>
    </message>
    <message>
      <source>输入词语，列表只显示包含这些词的长尾词；清空即显示全部</source>
      <translation>Type words: the list shows only the phrases holding them; clear the field to show all</translation>
    </message>
    <message>
      <source>显示项选入导出列表</source>
      <translation>Shown to export</translation>
    </message>
    <message>
      <source>把列表现在显示的长尾词复制到导出列表</source>
      <translation>Copy the phrases shown into the export list</translation>
    </message>
  </context>
  <context>
    <name>longtail::RunPanel</name>
    <message>
      <source>输入关键词</source>
      <translation>Keywords</translation>
    </message>
    <message>
      <source>排除词</source>
      <translation>Exclude</translation>
    </message>
    <message>
      <source>最大深度</source>
      <translation>Max depth</translation>
    </message>
    <message>
      <source>注意：每行一词。</source>
      <translation>Note: one keyword a line.</translation>
    </message>
    <message>
      <source>查询</source>
      <translation>Query</translation>
    </message>
    <message>
      <source>停止</source>
      <translation>Stop</translation>
    </message>
    <message>
      <source>注意：广泛相关最后可能根本不相关，不过可以过滤了。</source>
      <translation>Note: broad finds may stray; filter them later.</translation>
    </message>
    <message>
      <source>广泛相关（如：关键词"QQ空间"，找到空间、51，则继续穷举和"空间"、"51"相关的词。）</source>
      <translation>Broad (e.g. "QQ zone" finds "zone" and "51": ask about those too)</translation>
    </message>
    <message>
      <source>长尾词必须包含关键词</source>
      <translation>Must contain a keyword</translation>
    </message>
    <message>
      <source>自动保存文本到</source>
      <translation>Auto-save to</translation>
    </message>
    <message>
      <source>秒保存一次</source>
      <translation>s per save</translation>
    </message>
    <message>
      <source>每次查询间隔</source>
      <translation>Request gap</translation>
    </message>
    <message>
      <source>毫秒</source>
      <translation>ms</translation>
    </message>
    <message>
      <source>过滤【不包含】左边列表关键词的长尾词</source>
      <translation>Drop phrases without a keyword on the left</translation>
    </message>
    <message>
      <source>扩展a-z</source>
      <translation>Expand a-z</translation>
    </message>
    <message>
      <source>停止查询</source>
      <translation>Stop the query</translation>
    </message>
    <message>
      <source>继续上次中断的查询</source>
      <translation>Continuing the interrupted query</translation>
    </message>
  </context>
  <context>
    <name>longtail::ExportAutoSaveController</name>
    <message>
      <source>导出到文件</source>
      <translation>Export to file</translation>
    </message>
    <message numerus="yes">
      <source>已保存 %n 个关键词到 %1</source>
      <translation>
        <numerusform>Saved %n phrase to %1</numerusform>
        <numerusform>Saved %n phrases to %1</numerusform>
      </translation>
    </message>
    <message>
      <source>选择目录</source>
      <translation>Select folder</translation>
    </message>
    <message>
      <source>自动保存的文件夹已不存在：%1
自动保存已关闭，请重新选择文件夹</source>
      <translation>The auto-save folder is gone: %1
Auto-save is off; choose a folder again</translation>
    </message>
    <message>
      <source>自动保存没能写入：%1</source>
      <translation>Auto-save could not write: %1</translation>
    </message>
  </context>
  <context>
    <name>longtail::SessionController</name>
    <message>
      <source>上次的查询没有完成就中断了（关键词：%1，已找到 %2 个长尾词）。
要继续这次查询吗？选择“取消”则不再提示。</source>
      <translation>The last query was interrupted before it finished (keyword: %1, %2 long-tail keywords found).
Continue that query? Choose Cancel not to be asked again.</translation>
    </message>
    <message>
      <source>无法把会话文件移开，下次启动时还会提示：%1</source>
      <translation>The session file could not be set aside; it will be offered again at the next start: %1</translation>
    </message>
    <message>
      <source>会话文件无法继续：%1
原因：%2
这个文件保持原样，新的会话保存到其他文件。</source>
      <translation>The session file cannot be continued: %1
Reason: %2
The file is left as it is; new sessions are kept in another file.</translation>
    </message>
    <message>
      <source>（会话文件末尾有 %1 字节没有写完，已舍去；查询从这之前的长尾词继续。）</source>
      <translation>(The last %1 bytes of the session file were never finished; they are dropped and the query goes on from the phrases before them.)</translation>
    </message>
    <message>
      <source>会话改为保存到：%1</source>
      <translation>The session is kept here instead: %1</translation>
    </message>
    <message>
      <source>会话文件没能保存：%1</source>
      <translation>The session file could not be saved: %1</translation>
    </message>
  </context>
  <context>
    <name>longtail::WriteFailure</name>
    <message>
      <source>磁盘已满</source>
      <translation>the disk is full</translation>
    </message>
    <message>
      <source>没有在那里写入的权限</source>
      <translation>no permission to write there</translation>
    </message>
    <message>
      <source>文件夹不存在</source>
      <translation>the folder does not exist</translation>
    </message>
    <message>
      <source>磁盘是只读的</source>
      <translation>the disk is read-only</translation>
    </message>
    <message>
      <source>文件名太长</source>
      <translation>the file name is too long</translation>
    </message>
    <message>
      <source>这个名字是一个文件夹</source>
      <translation>that name is a folder</translation>
    </message>
    <message>
      <source>磁盘读写出错</source>
      <translation>the disk reported an error</translation>
    </message>
    <message>
      <source>%1（%2）</source>
      <translation>%1 (%2)</translation>
    </message>
  </context>
  <context>
    <name>longtail::WriteFailureNotices</name>
    <message>
      <source>自动保存文件：%1</source>
      <translation>Auto-save file: %1</translation>
    </message>
    <message>
      <source>会话文件：%1</source>
      <translation>Session file: %1</translation>
    </message>
    <message>
      <source>下面的文件没能保存（%1）：</source>
      <translation>These files could not be saved (%1):</translation>
    </message>
  </context>
  <context>
    <name>longtail::IntentFilterMenu</name>
    <message>
      <source>按意图显示</source>
      <translation>Show by intent</translation>
    </message>
    <message>
      <source>显示全部</source>
      <translation>Show all</translation>
    </message>
  </context>
  <context>
    <name>longtail::ResultProvenance</name>
    <message>
      <source>种子词或手动加入的词</source>
      <translation>a seed, or a phrase added by hand</translation>
    </message>
    <message>
      <source>来源：%1　深度：%2</source>
      <translation>Source: %1   depth: %2</translation>
    </message>
    <message>
      <source>（链上更早的词已从列表删除）</source>
      <translation>(earlier links were deleted from the list)</translation>
    </message>
  </context>
  <context>
    <name>longtail::RunBoardView</name>
    <message>
      <source>来源</source>
      <translation>Source</translation>
    </message>
    <message>
      <source>状态</source>
      <translation>State</translation>
    </message>
    <message>
      <source>请求</source>
      <translation>Asked</translation>
    </message>
    <message>
      <source>回答</source>
      <translation>Answered</translation>
    </message>
    <message>
      <source>失败</source>
      <translation>Failed</translation>
    </message>
    <message>
      <source>被拦截</source>
      <translation>Blocked</translation>
    </message>
    <message>
      <source>首先找到</source>
      <translation>Found first</translation>
    </message>
    <message>
      <source>每分钟</source>
      <translation>Per min</translation>
    </message>
    <message>
      <source>：</source>
      <translation>: </translation>
    </message>
    <message>
      <source>意图分组</source>
      <translation>Intent groups</translation>
    </message>
    <message>
      <source>意图分组…</source>
      <translation>Intent groups…</translation>
    </message>
    <message>
      <source>长尾词 %1</source>
      <translation>Phrases %1</translation>
    </message>
    <message>
      <source>一个词可以同时属于几个分组。点击一个分组，长尾词列表只显示这一组。</source>
      <translation>A phrase can be in several groups. Click a group to show only its phrases.</translation>
    </message>
    <message>
      <source>查询开始后，这里显示每个来源的进度、长尾词的增长和意图分组。</source>
      <translation>Once a query starts, this shows each source at work, how the list grows and its intent groups.</translation>
    </message>
  </context>
</TS>